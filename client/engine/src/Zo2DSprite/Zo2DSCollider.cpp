/*
 * Reads, writes and copies one collider: a name, a type number and a rectangle. The XML form finds
 * each value by its attribute name, while the binary form relies on the order of the values alone,
 * so LoadBin and SaveBin must change together. Neither form stores the ID.
 */
#include "Zo2DSCollider.h"

#include <tinyxml.h>

#include "ZoBinHelper.h"
#include "ZoXmlHelper.h"

Zo2DSCollider::Zo2DSCollider(Zo2DSAssetFile* file) : Zo2DSAsset(file), mType(0), mArea(ZoRect::Empty) {}

Zo2DSCollider::~Zo2DSCollider() {}

void Zo2DSCollider::LoadXml(TiXmlNode* node) {
    // ToElement gives null for a node that is not an element, such as a comment; the collider then
    // keeps its present values.
    TiXmlElement* e = node ? node->ToElement() : nullptr;
    if (!e) {
        return;
    }
    ZoXmlHelper::ImportAttri(e, "Name", mName);
    ZoXmlHelper::ImportAttri(e, "Type", mType);
    ZoXmlHelper::ImportAttri(e, "LT", mArea.left);
    ZoXmlHelper::ImportAttri(e, "TP", mArea.top);
    ZoXmlHelper::ImportAttri(e, "RT", mArea.right);
    ZoXmlHelper::ImportAttri(e, "BM", mArea.bottom);
}

void Zo2DSCollider::SaveXml(TiXmlNode* node) {
    TiXmlElement* e = node ? node->ToElement() : nullptr;
    if (!e) {
        return;
    }
    ZoXmlHelper::ExportAttri(e, "Name", mName);
    ZoXmlHelper::ExportAttri(e, "Type", mType);
    ZoXmlHelper::ExportAttri(e, "LT", mArea.left);
    ZoXmlHelper::ExportAttri(e, "TP", mArea.top);
    ZoXmlHelper::ExportAttri(e, "RT", mArea.right);
    ZoXmlHelper::ExportAttri(e, "BM", mArea.bottom);
}

void Zo2DSCollider::LoadBin(ZoStream* s) {
    // The results of the reads are not looked at here, and nothing is reported to the caller.
    ZoBinHelper::ImportValue(s, mName);
    ZoBinHelper::ImportValue(s, mType);
    ZoBinHelper::ImportValue(s, mArea.left);
    ZoBinHelper::ImportValue(s, mArea.top);
    ZoBinHelper::ImportValue(s, mArea.right);
    ZoBinHelper::ImportValue(s, mArea.bottom);
}

void Zo2DSCollider::SaveBin(ZoStream* s) {
    ZoBinHelper::ExportValue(s, mName);
    ZoBinHelper::ExportValue(s, mType);
    ZoBinHelper::ExportValue(s, mArea.left);
    ZoBinHelper::ExportValue(s, mArea.top);
    ZoBinHelper::ExportValue(s, mArea.right);
    ZoBinHelper::ExportValue(s, mArea.bottom);
}

void Zo2DSCollider::Clone(Zo2DSAsset* source) {
    // Colliders report the asset record, so the kind is trusted as callers guarantee it.
    const Zo2DSCollider* from = dynamic_cast<const Zo2DSCollider*>(source);
    // A null source and an asset of another kind both end here, with this collider unchanged.
    if (!from) {
        return;
    }
    mType = from->mType;
    mArea = from->mArea;
}
