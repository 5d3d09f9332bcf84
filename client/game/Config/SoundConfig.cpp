/*
 * Maps sound numbers to file names, and file names to delays. InitCfg fills two static arrays from
 * name lists compiled into the program, and both getters look numbers up in them through one
 * shared range check; until InitCfg has run they give empty text. SFXConfig stands apart: it reads
 * its delays from a table file and is asked by file name, so the delay of a numbered effect is
 * found through its name.
 */
#include "SoundConfig.h"

#include "ConfigText.h"
#include "ConfigTableRecords.h"
#include "XpkBinLoader.h"

namespace VeyGame {

// Both arrays live until the program ends, so the references the getters hand out stay valid; a
// repeated InitCfg rewrites the text in place.
std::string SoundConfig::sBgmSounds[SoundConfig::kBgmCount];
std::string SoundConfig::sSfxSounds[SoundConfig::kSfxCount];

namespace {

// Sound-effect names 1 to 209, in number order; each becomes "Sound/" + name + ".ogg".
const char* const kSfxNames[SoundConfig::kSfxCount - 1] = {
        "orvo", "UI_buttonstart", "UI_buttonheart", "UI_buttonswitch", "UI_comfirm", "UI_cancel", "UI_touch",
        "UI_heartexplode", "UI_buyitem", "UI_cancelitem", "UI_buydiamond", "UI_buycoin", "UI_buyheart",
        "UI_score", "UI_scoreinc", "UI_levelup", "UI_rankup", "UI_getmedal", "UI_normalpopup", "UI_unlock",
        "UI_takephoto", "UI_shaizi", "UI_fail", "UI_godlike", "UI_win", "UI_match", "UI_lookformatch_Loop",
        "UI_fruitup", "UI_shieldup", "UI_eggbreak", "UI_pet10", "UI_petskill", "UI_petskillup",
        "UI_petsound_youling", "UI_petsound_youling", "UI_petsound_li", "UI_petsound_meng",
        "UI_petsound_jingling", "UI_petsound_shizi", "UI_petsound_lu", "UI_petsound_gou", "UI_petsound_long",
        "UI_petsound_mao", "UI_eatpet", "UI_petup", "UI_stagewinscore", "UI_stagefailscore",
        "UI_stagewinstar", "UI_stagewinstar2", "UI_stagewinstar3", "G_ballooncreate", "G_balloonget",
        "G_balloonretroaction", "G_boxbroken", "G_icebroken", "G_lockbroken", "UI_stagewin", "UI_stagefail",
        "UI_star", "UI_step10", "UI_step5", "G_useitem", "G_disappear", "G_exchange1", "G_exchange2",
        "G_changetoshock1", "G_changetoshock2", "G_backstep", "UI_guide", "G_ghostabsorb",
        "G_ghostabsorb_loop", "G_ghostsing", "G_ghostsing_loop", "G_elimination", "G_dropelimination1",
        "G_dropelimination2", "G_dropelimination3", "G_dropelimination4", "V_dropeending1", "V_dropeending2",
        "V_dropeending3", "UI_lastblik", "G_xray", "A_combo1", "A_combo2", "A_combo3", "A_combo4",
        "A_combo5", "V_combo10", "V_combo20", "V_combo30", "V_combo40", "V_combo50", "V_combo60",
        "V_combo70", "V_combo80", "V_combo90", "V_combo100", "V_combo110", "A_timealarm", "V_timeover",
        "A_select", "A_falsemove", "V_ready", "V_fight", "V_lastblik", "A_superremove", "A_newsmile",
        "A_smileexplode", "A_newdaze", "S_daze", "A_highlight", "A_addtime", "A_addcoin", "A_ground",
        "S_crossbomb", "S_bomb", "S_newbomb", "A_whirlwind", "V_lastmore", "S_snake", "G_produceshock",
        "G_producebomb", "G_produceghost", "G_shockwave", "G_bomb", "G_rearrangement", "A_combo5",
        "UI_newstage1", "UI_newstage2", "UI_unlocknewmap", "UI_clouddisappear", "G_fruithit", "G_petbegin1",
        "G_petattack_lv1", "G_petattack_lv2", "G_petattack_lv3", "G_monsterbroken", "G_monstertombstone",
        "UI_touch", "UI_starrewardbox", "G_candyjarhit", "G_candycreate", "G_candyget", "G_candyretroaction",
        "UI_sweepstake", "UI_tensweepstake", "UI_dailyregister", "G_screembroken", "G_chocolatebroken",
        "G_bombboom", "G_fruithitshield", "G_skillhitshield", "G_shoehitshield", "G_shieldbreak",
        "G_addthree", "G_smushcreate", "G_smushbroken", "G_bmushhit", "G_bmushbroken", "G_grass",
        "G_packagebroken", "G_packageretroaction", "G_timebombbroken", "G_timebomb", "G_addtime",
        "G_addtimefly", "G_addtimeretroaction", "G_timebegin", "G_popretroaction", "G_popboom", "G_popget",
        "G_waterlevelup", "G_abaoget", "G_abaoretroaction", "G_abaorelease", "A_propattatck",
        "A_propattatck", "A_lockprop", "A_resetprop", "G_cloudbroken", "G_cloudmove", "G_cloudspilit",
        "V_coinready", "G_mapsound1", "G_mapsound2", "G_mapsound3", "G_mapsound4", "G_mapsound5",
        "G_mapsound6", "G_mapsound7", "G_mapsound8", "G_mapsound9", "G_mapsound10", "G_xray",
        "G_luckychange", "G_shoehit", "UI_dailyrewardbox", "G_jellybroken", "V_help", "G_weekbosshit",
        "G_bossgetpower", "G_weekbossattack", "G_bossangry", "G_bossgone", "UI_weekgamewinman",
        "UI_weekgamewinwoman", "UI_stagefailscore", "UI_starrewardbox"};

// The empty string is static because the result is a reference that must outlive the call. With
// the 210 effect entries, n = 209 gives the last one, while 210 and -1 give the empty text. Number
// 0 passes the check but finds an entry that InitCfg leaves empty, so callers cannot tell it from
// a number out of range.
const std::string& Entry(const std::string* list, int count, int n) {
    static const std::string empty;
    return n >= 0 && n < count ? list[n] : empty;
}

}  // namespace

void SoundConfig::InitCfg() {
    // The position is the music number, so entries must not be reordered. Numbers 1 and 3 share
    // one file.
    const char* const bgm[kBgmCount] = {"",
                                        "Sound/login.ogg",
                                        "Sound/bgm_game.ogg",
                                        "Sound/login.ogg",
                                        "Sound/bgm_game_puzzle.ogg",
                                        "Sound/bgm_game_puzzle2.ogg",
                                        "Sound/loginchristmas.ogg"};
    for (int i = 0; i < kBgmCount; ++i) {
        sBgmSounds[i] = bgm[i];
    }
    sSfxSounds[0].clear();
    // The name list has no entry for number 0, so number i takes name i - 1: number 5 takes
    // kSfxNames[4] and becomes "Sound/UI_comfirm.ogg".
    for (int i = 1; i < kSfxCount; ++i) {
        // A name too many in the list fails to compile, but one too few would leave a null pointer
        // at its end, which must not reach this concatenation. Change kSfxCount together with the
        // list.
        sSfxSounds[i] = std::string("Sound/") + kSfxNames[i - 1] + ".ogg";
    }
}

const std::string& SoundConfig::GetBgmSound(int n) { return Entry(sBgmSounds, kBgmCount, n); }

const std::string& SoundConfig::GetSfxSound(int n) { return Entry(sSfxSounds, kSfxCount, n); }

void SFXConfig::LoadCfg(const char* path) {
    mDelays.clear();
    // emplace leaves an existing key alone, which is what makes the first record of a name win;
    // assigning through the index operator would let the last one win. When the file is refused no
    // record arrives, and since the map was cleared before, every delay is then 0.
    ReadTableRecords<SoundDataConfig>(
        path, [this](const SoundDataConfig& record) { mDelays.emplace(FixedText(record.name), record.delay); });
}

// The key is the full file name as GetSfxSound returns it, folder and ending included. A stored
// delay of 0 and a missing name give the same answer.
std::int32_t SFXConfig::GetSoundDelayConfig(const std::string& name) const {
    const auto found = mDelays.find(name);
    return found == mDelays.end() ? 0 : found->second;
}

}  // namespace VeyGame
