// The control's properties and children in their XML and binary forms.

#include <string>
#include <utility>

#include <tinyxml.h>

#include "ZoBinHelper.h"
#include "ZoGUIActorRef.h"
#include "ZoGUIControl.h"
#include "ZoGUIKey.h"
#include "ZoXmlFile.h"
#include "ZoXmlHelper.h"
#include "ubxDebug.h"

namespace {

// Reads values in order until the first short read; later reads then do nothing.
class BinReader {
public:
    // A null stream counts as a failed read from the start, so a caller needs no check of its own
    // before chaining reads.
    explicit BinReader(ZoStream* stream) : mStream(stream), mOK(stream != nullptr) {}

    // Returning the reader allows chains such as read(a)(b)(c). The calls run left to right, so
    // the order in a chain is the order of the bytes. If b comes up short, c keeps the value it
    // had before, and one test of OK() at the end covers the chain.
    template <class T>
    BinReader& operator()(T& value) {
        if (mOK) {
            mOK = ZoBinHelper::ImportValue(mStream, value);
        }
        return *this;
    }
    template <class T>
    BinReader& Array(std::vector<T>& list) {
        if (mOK) {
            mOK = ZoBinHelper::ImportArray(mStream, list);
        }
        return *this;
    }
    bool OK() const { return mOK; }
    // For a failure met outside this reader, such as an actor that loads itself from the same
    // stream. Reads made after it are skipped just as after a short read.
    void Fail() { mOK = false; }

private:
    ZoStream* mStream;
    bool mOK;
};

// Indexed by animation slot, so entry i must stay the name of slot i. The XML form finds a slot by
// these names, while the binary form stores the slots by position alone. Reordering the slots
// therefore changes the binary layout even if this table is adjusted to match.
const std::string kAnimKeys[ZoGUIControl::kAnimCount] = {"ShowAnimData", "HideAnimData", "DeadAnimData",
                                                         "DownAnimData", "RiseAnimData", "UserAnimData"};

const std::string& AnimKey(int slot) { return kAnimKeys[slot]; }

// Returns a reference to a long-lived key, so no string is built per call. The default case stands
// for the rise slot; a further slot without its own case would share the RiseSFXFile key, and both
// slots would then read and write the same element.
const std::string& SFXKey(int slot) {
    switch (slot) {
        case ZoGUIControl::kSFXShow:
            return ZoGUIKey::ShowSFXFile;
        case ZoGUIControl::kSFXHide:
            return ZoGUIKey::HideSFXFile;
        case ZoGUIControl::kSFXDown:
            return ZoGUIKey::DownSFXFile;
        default:
            return ZoGUIKey::RiseSFXFile;
    }
}

// The class name under which a child is written.
std::string ChildElementName(const ZoGUIControl* child) {
    // An empty mControl falls back to the run-time type name, so a control that was made without a
    // class string still gets an element name. The loaders hand this same name to NewControl, in
    // XML as the tag and in binary as the string before the child's properties.
    return child->mControl.empty() ? std::string(child->GetRTTI()->GetName()) : child->mControl;
}

// The per-instance group, read into temporaries and stored last so that it wins over what a
// template brings. Missing items take these defaults.
struct InstanceGroup {
    // The binary reader picks the import by the type of these fields, while the writer picks the
    // export by the type of the control's members. The two types must agree in width, or the
    // values after them shift.
    uint32_t id = ZoObjectNEK::kInvalidID;
    bool link = false;
    std::string linkCtrl;
    std::string name;
    std::string controlClass;
    ZoGUIUnitVec2 renderPT = ZoGUIUnitVec2::Zero;
    std::string userText;
    bool generate = false;
    uint8_t alignHorz = 0;
    uint8_t alignVert = 0;
    bool visible = true;

    // Must run after CloneFrom, because a template's copy would otherwise replace the name,
    // position, text and other values that belong to this one control. Values are stored
    // unconditionally, so an item missing from the source resets the member to its default instead
    // of keeping the old value.
    void StoreInto(ZoGUIControl& c) const {
        c.mID = id;
        c.mTemplateLink = link;
        c.mTemplateLinkCtrl = linkCtrl;
        c.mName = name;
        c.mControl = controlClass;
        c.mRenderPT = renderPT;
        c.mUserText = userText;
        c.mGenerate = generate;
        c.mAlignHorz = alignHorz;
        c.mAlignVert = alignVert;
        c.mVisible = visible;
        // SetTemplateLink is called for linked controls in addition to the plain assignment above,
        // and after the link name is in place.
        if (link) {
            c.SetTemplateLink(true);
        }
        // Comes last so that the recalculation sees the final position and alignment.
        c.Recalc();
    }
};

}  // namespace

// Works in three steps: read the per-instance group into temporaries, take the look either from a
// template or from this element, then store the group over the result. A null node, or one that is
// not an element, leaves the control untouched.
void ZoGUIControl::LoadXmlProperty(TiXmlNode* node) {
    TiXmlElement* element = node ? node->ToElement() : nullptr;
    if (!element) {
        return;
    }
    InstanceGroup own;
    ZoXmlHelper::ImportAttri(element, ZoGUIKey::ID, own.id);
    ZoXmlHelper::ImportAttri(element, ZoGUIKey::TemplateLink, own.link);
    ZoXmlHelper::ImportAttri(element, ZoGUIKey::TemplateLinkCtrl, own.linkCtrl);
    ZoXmlHelper::ImportAttri(element, ZoGUIKey::Name, own.name);
    ZoXmlHelper::ImportAttri(element, ZoGUIKey::Control, own.controlClass);
    ZoXmlHelper::ImportValue(element, ZoGUIKey::RenderPT, own.renderPT);
    ZoXmlHelper::ImportValue(element, ZoGUIKey::UserText, own.userText);
    ZoXmlHelper::ImportValue(element, ZoGUIKey::Generate, own.generate);
    ZoXmlHelper::ImportValue(element, ZoGUIKey::AlignHorz, own.alignHorz);
    ZoXmlHelper::ImportValue(element, ZoGUIKey::AlignVert, own.alignVert);
    ZoXmlHelper::ImportValue(element, ZoGUIKey::Visible, own.visible);

    // The binder hints are looked at only when Generate is true, which mirrors SaveXmlProperty: it
    // writes them under the same condition.
    if (own.generate) {
        ZoXmlHelper::ImportValue(element, ZoGUIKey::Member, mMember);
        ZoXmlHelper::ImportValue(element, ZoGUIKey::MemberArray, mMemberArray);
        ZoXmlHelper::ImportValue(element, ZoGUIKey::MemberArrayIndex, mMemberArrayIndex);
        ZoXmlHelper::ImportValue(element, ZoGUIKey::Modifiers, mModifiers);
    }

    // A linked control takes its look from the template, and look items present in its own element
    // are not read. If the template is not found, nothing is cloned, but the group is still
    // stored, so the control keeps its link and the name of the template it asked for.
    if (own.link) {
        if (ZoGUIControl* source = GetTemplate(own.linkCtrl)) {
            CloneFrom(source);
        }
    } else {
        ZoXmlHelper::ImportValue(element, ZoGUIKey::RenderSZ, mRenderSZ);
        // Both sizes come from the one RenderSZ item. The XML form has no separate client size,
        // which is why SaveXmlProperty writes none.
        ZoXmlHelper::ImportValue(element, ZoGUIKey::RenderSZ, mClientSZ);
        ZoXmlHelper::ImportValue(element, ZoGUIKey::ClientPD, mClientPD);
        ZoXmlHelper::ImportValue(element, ZoGUIKey::Template, mTemplate);
        ZoXmlHelper::ImportValue(element, ZoGUIKey::Pivot, mPivot);
        ZoXmlHelper::ImportValue(element, ZoGUIKey::Scale, mScale);
        ZoXmlHelper::ImportValue(element, ZoGUIKey::Angle, mAngle);
        ZoXmlHelper::ImportValue(element, ZoGUIKey::Alpha, mAlpha);
        ZoXmlHelper::ImportValue(element, ZoGUIKey::Color, mColor);
        ZoXmlHelper::ImportValue(element, ZoGUIKey::DrawAlign, mDrawAlign);
        ZoXmlHelper::ImportValue(element, ZoGUIKey::DrawColor, mDrawColor);
        ZoXmlHelper::ImportValue(element, ZoGUIKey::DrawFrame, mDrawFrame);
        ZoXmlHelper::ImportValue(element, ZoGUIKey::DrawInner, mDrawInner);
        ZoXmlHelper::ImportArray(element, ZoGUIKey::BackFrame, mBackFrames);
        ZoXmlHelper::ImportValue(element, ZoGUIKey::Enable, mEnable);
        ZoXmlHelper::ImportValue(element, ZoGUIKey::AlwaysTop, mAlwaysTop);
        ZoXmlHelper::ImportValue(element, ZoGUIKey::AcceptPTLS, mAcceptPTLS);
        ZoXmlHelper::ImportValue(element, ZoGUIKey::AcceptSZLS, mAcceptSZLS);
        ZoXmlHelper::ImportValue(element, ZoGUIKey::AcceptHits, mAcceptHits);
        ZoXmlHelper::ImportValue(element, ZoGUIKey::AcceptClip, mAcceptClip);
        ZoXmlHelper::ImportValue(element, ZoGUIKey::ParentClip, mParentClip);
        ZoXmlHelper::ImportValue(element, ZoGUIKey::AcceptMove, mAcceptMove);
        for (int i = 0; i < kAnimCount; ++i) {
            // Starts from the slot's present keys, so an element without this item assigns back
            // what was there. The const view selects read access for the copy; the change goes
            // through Assign.
            ZoGUIActorKeyData keys = std::as_const(mAnimData)[i];
            ZoXmlHelper::ImportValue(element, AnimKey(i), keys);
            mAnimData.Assign(i, std::move(keys));
        }
        ZoXmlHelper::ImportValue(element, ZoGUIKey::FireAnimClip, mFireAnimClip);
        for (int i = 0; i < kSFXCount; ++i) {
            ZoXmlHelper::ImportValue(element, SFXKey(i), mSFXFile[i]);
        }
        // Older layouts.
        bool uers = false;
        // One old flag stands for two newer ones. It is read after AcceptPTLS and AcceptSZLS, so a
        // true value overrides them, while false or a missing item leaves them as read.
        if (ZoXmlHelper::ImportValue(element, ZoGUIKey::AcceptUERS, uers) && uers) {
            mAcceptPTLS = true;
            mAcceptSZLS = true;
        }
        ZoGUIFrameRef single;
        // This is the same key as the array above, here read as one plain frame without a colour
        // of its own. White is the neutral tint, since drawing multiplies the colours. A reference
        // that resolves to no frame adds no entry.
        if (ZoXmlHelper::ImportValue(element, ZoGUIKey::BackFrame, single) && single.GetFrame()) {
            mBackFrames.push_back(ZoGUIFrameRefWrap(single, ZoColor::White));
        }
        if (TiXmlElement* list = ZoXmlHelper::ImportValue(element, ZoGUIKey::FireAnimList)) {
            // Every child element becomes one actor, whatever its tag. The order in the file is
            // the order in the list, which is also the order of drawing.
            for (TiXmlElement* item = list->FirstChildElement(); item; item = item->NextSiblingElement()) {
                ZoGUIActorRef* anim = new ZoGUIActorRef();
                anim->LoadXml(item);
                mFireAnimList.push_back(anim);
            }
        }
    }

    // Runs for linked and unlinked controls alike, and after the whole look is in place.
    own.StoreInto(*this);
}

// Writes what LoadXmlProperty reads, in its current form only: the old AcceptUERS item is read but
// not written. Items are found by name, so their order here is free, unlike in SaveBinProperty.
void ZoGUIControl::SaveXmlProperty(TiXmlNode* node) {
    TiXmlElement* element = node ? node->ToElement() : nullptr;
    if (!element) {
        return;
    }
    ZoXmlHelper::ExportAttri(element, ZoGUIKey::ID, mID);
    ZoXmlHelper::ExportAttri(element, ZoGUIKey::Name, mName);
    ZoXmlHelper::ExportAttri(element, ZoGUIKey::Control, mControl);
    ZoXmlHelper::ExportAttri(element, ZoGUIKey::TemplateLink, mTemplateLink);
    ZoXmlHelper::ExportAttri(element, ZoGUIKey::TemplateLinkCtrl, mTemplateLinkCtrl);
    ZoXmlHelper::ExportValue(element, ZoGUIKey::RenderPT, mRenderPT);
    ZoXmlHelper::ExportValue(element, ZoGUIKey::UserText, mUserText);
    ZoXmlHelper::ExportValue(element, ZoGUIKey::AlignHorz, mAlignHorz);
    ZoXmlHelper::ExportValue(element, ZoGUIKey::AlignVert, mAlignVert);
    ZoXmlHelper::ExportValue(element, ZoGUIKey::Visible, mVisible);
    // Generate is written only when true. A missing item loads as false, so leaving it out loses
    // nothing.
    if (mGenerate) {
        ZoXmlHelper::ExportValue(element, ZoGUIKey::Generate, true);
        ZoXmlHelper::ExportValue(element, ZoGUIKey::Member, mMember);
        ZoXmlHelper::ExportValue(element, ZoGUIKey::MemberArray, mMemberArray);
        ZoXmlHelper::ExportValue(element, ZoGUIKey::MemberArrayIndex, mMemberArrayIndex);
        ZoXmlHelper::ExportValue(element, ZoGUIKey::Modifiers, mModifiers);
    }
    // The look of a linked control lives in its template and is cloned again on load, so only the
    // link and the per-instance items go into the file.
    if (mTemplateLink) {
        return;
    }
    ZoXmlHelper::ExportValue(element, ZoGUIKey::Template, mTemplate);
    ZoXmlHelper::ExportValue(element, ZoGUIKey::RenderSZ, mRenderSZ);
    ZoXmlHelper::ExportValue(element, ZoGUIKey::ClientPD, mClientPD);
    ZoXmlHelper::ExportValue(element, ZoGUIKey::Pivot, mPivot);
    ZoXmlHelper::ExportValue(element, ZoGUIKey::Scale, mScale);
    ZoXmlHelper::ExportValue(element, ZoGUIKey::Angle, mAngle);
    ZoXmlHelper::ExportValue(element, ZoGUIKey::Alpha, mAlpha);
    ZoXmlHelper::ExportValue(element, ZoGUIKey::Color, mColor);
    ZoXmlHelper::ExportValue(element, ZoGUIKey::DrawAlign, mDrawAlign);
    ZoXmlHelper::ExportArray(element, ZoGUIKey::BackFrame, mBackFrames);
    ZoXmlHelper::ExportValue(element, ZoGUIKey::DrawColor, mDrawColor);
    ZoXmlHelper::ExportValue(element, ZoGUIKey::DrawFrame, mDrawFrame);
    ZoXmlHelper::ExportValue(element, ZoGUIKey::DrawInner, mDrawInner);
    ZoXmlHelper::ExportValue(element, ZoGUIKey::Enable, mEnable);
    ZoXmlHelper::ExportValue(element, ZoGUIKey::AlwaysTop, mAlwaysTop);
    ZoXmlHelper::ExportValue(element, ZoGUIKey::AcceptPTLS, mAcceptPTLS);
    ZoXmlHelper::ExportValue(element, ZoGUIKey::AcceptSZLS, mAcceptSZLS);
    ZoXmlHelper::ExportValue(element, ZoGUIKey::AcceptHits, mAcceptHits);
    ZoXmlHelper::ExportValue(element, ZoGUIKey::AcceptClip, mAcceptClip);
    ZoXmlHelper::ExportValue(element, ZoGUIKey::ParentClip, mParentClip);
    ZoXmlHelper::ExportValue(element, ZoGUIKey::AcceptMove, mAcceptMove);
    for (int i = 0; i < kAnimCount; ++i) {
        ZoXmlHelper::ExportValue(element, AnimKey(i), std::as_const(mAnimData)[i]);
    }
    ZoXmlHelper::ExportValue(element, ZoGUIKey::FireAnimClip, mFireAnimClip);
    for (int i = 0; i < kSFXCount; ++i) {
        ZoXmlHelper::ExportValue(element, SFXKey(i), mSFXFile[i]);
    }
    // An empty list writes no FireAnimList element at all, and the loader then finds nothing to
    // walk.
    if (!mFireAnimList.empty()) {
        TiXmlElement* list = ZoXmlHelper::ExportValue(element, ZoGUIKey::FireAnimList);
        for (ZoGUIActorRef* anim : mFireAnimList) {
            anim->SaveXml(ZoXmlHelper::ExportValue(list, ZoGUIKey::FireAnim));
        }
    }
}

// Shared by the plain and the editor load; the flag picks which pair of methods the children go
// through. The OnLoadProperty and OnLoadChildren notices are sent even when no children are read,
// so a linked control or one that makes its own children gets both.
void ZoGUIControl::LoadXmlChildList(TiXmlNode* node, bool editor) {
    ZoGUIEventArgs args(this, 0, 0);
    OnLoadProperty(args);
    // The editor's form also loads the children of classes that make their own.
    if (!mTemplateLink && (editor || !mAutoChildren)) {
        if (TiXmlElement* children = ZoXmlHelper::ImportValue(node, ZoGUIKey::Children)) {
            for (TiXmlElement* item = children->FirstChildElement(); item; item = item->NextSiblingElement()) {
                ZoGUIControl* child = NewControl(item->Value());
                // An unknown class costs only its own element and what is nested in it; the
                // siblings still load. The binary form cannot skip this way.
                if (!child) {
                    continue;
                }
                if (editor) {
                    child->LoadXmlPropertyEx(item, nullptr);
                } else {
                    child->LoadXmlProperty(item);
                }
                // The child has its own properties before it joins this control, and its children
                // are loaded once it is attached, so the tree is built from the top down.
                AddChild(child, true);
                if (editor) {
                    child->LoadXmlChildrenEx(item, nullptr);
                } else {
                    child->LoadXmlChildren(item);
                }
            }
        }
    }
    OnLoadChildren(args);
    // The layout is brought up to date here, with the children present. Clearing the flag keeps
    // the next Update from repeating the work.
    UpdateInvalid();
    mInvalid = false;
}

void ZoGUIControl::LoadXmlChildren(TiXmlNode* node) { LoadXmlChildList(node, false); }

void ZoGUIControl::SaveXmlChildren(TiXmlNode* node) {
    // Children of a linked control or of a class that makes its own are not written, as the plain
    // load would not read them back.
    if (mTemplateLink || mAutoChildren || mChildren.empty() || !node) {
        return;
    }
    TiXmlElement* children = ZoXmlHelper::ExportValue(node, ZoGUIKey::Children);
    for (ZoGUIControl* child : mChildren) {
        TiXmlElement* item = ZoXmlHelper::ExportValue(children, ChildElementName(child));
        child->SaveXmlProperty(item);
        child->SaveXmlChildren(item);
    }
}

// Loads the element as usual, then lets a second element override the template link and binder
// hints. Without a second element the result equals LoadXmlProperty.
void ZoGUIControl::LoadXmlPropertyEx(TiXmlNode* node, TiXmlNode* extra) {
    LoadXmlProperty(node);
    TiXmlElement* overlay = extra ? extra->ToElement() : nullptr;
    if (!overlay) {
        return;
    }
    // These lines set the fields alone; no template is cloned for a link named here. An item
    // missing from the overlay keeps what the main element gave.
    ZoXmlHelper::ImportValue(overlay, ZoGUIKey::TemplateLink, mTemplateLink);
    // The overlay names the template under a different key from the TemplateLinkCtrl attribute of
    // the main element.
    ZoXmlHelper::ImportValue(overlay, "TemplateName", mTemplateLinkCtrl);
    ZoXmlHelper::ImportValue(overlay, ZoGUIKey::Generate, mGenerate);
    ZoXmlHelper::ImportValue(overlay, ZoGUIKey::Member, mMember);
    ZoXmlHelper::ImportValue(overlay, ZoGUIKey::MemberArray, mMemberArray);
    ZoXmlHelper::ImportValue(overlay, ZoGUIKey::MemberArrayIndex, mMemberArrayIndex);
    ZoXmlHelper::ImportValue(overlay, ZoGUIKey::Modifiers, mModifiers);
}

void ZoGUIControl::LoadXmlChildrenEx(TiXmlNode* node, TiXmlNode*) { LoadXmlChildList(node, true); }

// The stream has no names or lengths, so the order here must match SaveBinProperty item for item.
// Any change to one of them has to be made in both. Returns false when the data ends early or an
// actor cannot be read.
bool ZoGUIControl::LoadBinProperty(ZoStream* stream) {
    BinReader read(stream);
    InstanceGroup own;
    read(own.id)(own.link)(own.linkCtrl)(own.name)(own.controlClass)(own.renderPT)(own.userText);
    read(own.alignHorz)(own.alignVert)(own.visible);
    // A failure within the per-instance group returns before anything is stored, so the control
    // stays as it was.
    if (!read.OK()) {
        return false;
    }
    // The binary form has no binder hints.
    own.generate = mGenerate;
    if (own.link) {
        if (ZoGUIControl* source = GetTemplate(own.linkCtrl)) {
            CloneFrom(source);
        }
    } else {
        // These go straight into the members. After a short read the earlier items hold new values
        // and the later ones their old values; the group is still stored below, and the result is
        // false.
        read(mRenderSZ)(mClientSZ)(mClientPD)(mTemplate)(mPivot)(mScale)(mAngle)(mAlpha)(mColor)(mDrawAlign);
        read.Array(mBackFrames);
        read(mDrawColor)(mDrawFrame)(mDrawInner)(mEnable)(mAlwaysTop)(mAcceptPTLS)(mAcceptSZLS)(mAcceptHits);
        read(mAcceptClip)(mParentClip)(mAcceptMove);
        for (int i = 0; i < kAnimCount; ++i) {
            // Starts from empty keys, unlike the XML form: every slot is present in the stream,
            // and after a failed read the remaining slots are assigned empty keys.
            ZoGUIActorKeyData keys;
            read(keys);
            mAnimData.Assign(i, std::move(keys));
        }
        read(mFireAnimClip);
        for (int i = 0; i < kSFXCount; ++i) {
            read(mSFXFile[i]);
        }
        uint32_t count = 0;
        read(count);
        // Actors are made one at a time as their bytes arrive: the count alone makes nothing.
        for (uint32_t i = 0; i < count && read.OK(); ++i) {
            ZoGUIActorRef* anim = new ZoGUIActorRef();
            // An actor that fails to load is deleted before it reaches the list. With a count of 5
            // and data for two actors, two are kept, the third is deleted and the load reports
            // failure.
            if (!anim->LoadBinChecked(stream)) {
                anim->DeleteThis();
                read.Fail();
                break;
            }
            mFireAnimList.push_back(anim);
        }
    }
    own.StoreInto(*this);
    return read.OK();
}

// The write order defines the binary format. The first ten items are written for every control;
// the link flag, second among them, tells the reader whether the look follows.
void ZoGUIControl::SaveBinProperty(ZoStream* stream) {
    ZoBinHelper::ExportValue(stream, mID);
    ZoBinHelper::ExportValue(stream, mTemplateLink);
    ZoBinHelper::ExportValue(stream, mTemplateLinkCtrl);
    ZoBinHelper::ExportValue(stream, mName);
    ZoBinHelper::ExportValue(stream, mControl);
    ZoBinHelper::ExportValue(stream, mRenderPT);
    ZoBinHelper::ExportValue(stream, mUserText);
    ZoBinHelper::ExportValue(stream, mAlignHorz);
    ZoBinHelper::ExportValue(stream, mAlignVert);
    ZoBinHelper::ExportValue(stream, mVisible);
    if (mTemplateLink) {
        return;
    }
    ZoBinHelper::ExportValue(stream, mRenderSZ);
    // The client size always equals the render size after loading.
    ZoBinHelper::ExportValue(stream, mRenderSZ);
    ZoBinHelper::ExportValue(stream, mClientPD);
    ZoBinHelper::ExportValue(stream, mTemplate);
    ZoBinHelper::ExportValue(stream, mPivot);
    ZoBinHelper::ExportValue(stream, mScale);
    ZoBinHelper::ExportValue(stream, mAngle);
    ZoBinHelper::ExportValue(stream, mAlpha);
    ZoBinHelper::ExportValue(stream, mColor);
    ZoBinHelper::ExportValue(stream, mDrawAlign);
    ZoBinHelper::ExportArray(stream, mBackFrames);
    ZoBinHelper::ExportValue(stream, mDrawColor);
    ZoBinHelper::ExportValue(stream, mDrawFrame);
    ZoBinHelper::ExportValue(stream, mDrawInner);
    ZoBinHelper::ExportValue(stream, mEnable);
    ZoBinHelper::ExportValue(stream, mAlwaysTop);
    ZoBinHelper::ExportValue(stream, mAcceptPTLS);
    ZoBinHelper::ExportValue(stream, mAcceptSZLS);
    ZoBinHelper::ExportValue(stream, mAcceptHits);
    ZoBinHelper::ExportValue(stream, mAcceptClip);
    ZoBinHelper::ExportValue(stream, mParentClip);
    ZoBinHelper::ExportValue(stream, mAcceptMove);
    for (int i = 0; i < kAnimCount; ++i) {
        ZoBinHelper::ExportValue(stream, std::as_const(mAnimData)[i]);
    }
    ZoBinHelper::ExportValue(stream, mFireAnimClip);
    for (int i = 0; i < kSFXCount; ++i) {
        ZoBinHelper::ExportValue(stream, mSFXFile[i]);
    }
    // Written as 32 bits to match the count the reader expects, whatever the width of size() on
    // the platform.
    ZoBinHelper::ExportValue(stream, uint32_t(mFireAnimList.size()));
    for (ZoGUIActorRef* anim : mFireAnimList) {
        anim->SaveBin(stream);
    }
}

// The control that starts the load counts as level 1.
bool ZoGUIControl::LoadBinChildren(ZoStream* stream) { return LoadBinChildList(stream, 1); }

// Loads the children depth first, each one's properties followed by its own child list, in the
// order SaveBinChildren writes them. depth is the level of this control, so the children made here
// are at depth + 1.
bool ZoGUIControl::LoadBinChildList(ZoStream* stream, int depth) {
    ZoGUIEventArgs args(this, 0, 0);
    OnLoadProperty(args);
    bool ok = true;
    // Must be the same test as in SaveBinChildren, which writes no count in these cases. Reading
    // one anyway would take the next control's bytes for a count.
    if (!mTemplateLink && !mAutoChildren) {
        uint32_t count = 0;
        ok = ZoBinHelper::ImportValue(stream, count);
        // Children are made one at a time as their bytes arrive: the count alone makes nothing.
        for (uint32_t i = 0; ok && i < count; ++i) {
            std::string className;
            ok = ZoBinHelper::ImportValue(stream, className);
            if (!ok) {
                break;
            }
            // The same bound as the XML form: loading, laying out and destroying a tree recurse.
            if (depth >= kZoXmlMaxDepth) {
                ubxLog("ZoGUI: binary layout refused: controls nest deeper than %d", kZoXmlMaxDepth);
                ok = false;
                break;
            }
            // The binary form has no lengths: a class that cannot be read leaves the rest
            // misaligned, so the load stops here.
            ZoGUIControl* child = NewControl(className.c_str());
            if (!child) {
                ok = false;
                break;
            }
            ok = child->LoadBinProperty(stream);
            // Attached even when its properties failed to load, so the child belongs to the tree
            // and is not left without an owner. Its own children are then not read.
            AddChild(child, true);
            ok = ok && child->LoadBinChildList(stream, depth + 1);
        }
    }
    // The closing steps run after a failure too, so the part of the tree that did load is laid
    // out; the caller learns of the failure from the result.
    OnLoadChildren(args);
    UpdateInvalid();
    mInvalid = false;
    return ok;
}

void ZoGUIControl::SaveBinChildren(ZoStream* stream) {
    if (mTemplateLink || mAutoChildren) {
        return;
    }
    // A zero count is written for a control without children, where the XML form leaves the
    // element out: the reader expects a count here.
    ZoBinHelper::ExportValue(stream, uint32_t(mChildren.size()));
    for (ZoGUIControl* child : mChildren) {
        ZoBinHelper::ExportValue(stream, ChildElementName(child));
        child->SaveBinProperty(stream);
        child->SaveBinChildren(stream);
    }
}
