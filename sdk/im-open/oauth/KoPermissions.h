#pragma once

// The permission names of the IM open platform that an authorisation may ask for.
constexpr const char kOPEN_PERMISSION_GET_USER_INFO[] = "get_user_info";
constexpr const char kOPEN_PERMISSION_GET_SIMPLE_USER_INFO[] = "get_simple_userinfo";
constexpr const char kOPEN_PERMISSION_ADD_ALBUM[] = "add_album";
constexpr const char kOPEN_PERMISSION_ADD_IDOL[] = "add_idol";
constexpr const char kOPEN_PERMISSION_ADD_ONE_BLOG[] = "add_one_blog";
constexpr const char kOPEN_PERMISSION_ADD_PIC_T[] = "add_pic_t";
constexpr const char kOPEN_PERMISSION_ADD_SHARE[] = "add_share";
constexpr const char kOPEN_PERMISSION_ADD_TOPIC[] = "add_topic";
constexpr const char kOPEN_PERMISSION_CHECK_PAGE_FANS[] = "check_page_fans";
constexpr const char kOPEN_PERMISSION_DEL_IDOL[] = "del_idol";
constexpr const char kOPEN_PERMISSION_DEL_T[] = "del_t";
constexpr const char kOPEN_PERMISSION_GET_FANSLIST[] = "get_fanslist";
constexpr const char kOPEN_PERMISSION_GET_IDOLLIST[] = "get_idollist";
constexpr const char kOPEN_PERMISSION_GET_INFO[] = "get_info";
constexpr const char kOPEN_PERMISSION_GET_OTHER_INFO[] = "get_other_info";
constexpr const char kOPEN_PERMISSION_GET_REPOST_LIST[] = "get_repost_list";
constexpr const char kOPEN_PERMISSION_LIST_ALBUM[] = "list_album";
constexpr const char kOPEN_PERMISSION_UPLOAD_PIC[] = "upload_pic";
constexpr const char kOPEN_PERMISSION_GET_VIP_INFO[] = "get_vip_info";
constexpr const char kOPEN_PERMISSION_GET_VIP_RICH_INFO[] = "get_vip_rich_info";
// The two permissions of the maker's microblog service.
constexpr const char kOPEN_PERMISSION_GET_INTIMATE_FRIENDS_MICROBLOG[] = "get_intimate_friends_microblog";
constexpr const char kOPEN_PERMISSION_MATCH_NICK_TIPS_MICROBLOG[] = "match_nick_tips_microblog";
