#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <tinyxml.h>

#include "ZoColor.h"
#include "ZoGUIActorKeyData.h"
#include "ZoGUIFrameRef.h"
#include "ZoGUIUnit.h"
#include "ZoRectangle.h"
#include "ZoVector2.h"
#include "ZoVector3.h"

// Sprite values (Zo2DSprite); their encodings are defined in the Zo2DSprite module.
class Zo2DSOLInfo;

// Font settings (ZoFont); their encodings are defined in the ZoFont module.
class ZoFontInfo;
class ZoFontDraw;

// The engine's values in XML trees and back.
//
// A value is either an element value (a child element named by the key: a scalar is the
// element's text, a composite its attributes and sometimes child elements) or an attribute of
// a given element. A list is a child element named key + "Root" with one child per entry.
// Readers leave a value unchanged when its element, attribute or text is missing or unreadable,
// and report nothing. Loading, parsing and saving documents are the callers' business.
//
// Nodes are not owned; a null node reads and writes nothing.
class ZoXmlHelper {
public:
    // The element that holds a value: the first child element of node named key, or node itself
    // when key is empty; null when there is none.
    static TiXmlElement* ImportValue(TiXmlNode* node, const std::string& key);

    // Find the element as above and read the value from it; return the element, or null (the
    // value is then unchanged).
    static TiXmlElement* ImportValue(TiXmlNode* node, const std::string& key, bool& value);
    static TiXmlElement* ImportValue(TiXmlNode* node, const std::string& key, uint8_t& value);
    static TiXmlElement* ImportValue(TiXmlNode* node, const std::string& key, uint16_t& value);
    static TiXmlElement* ImportValue(TiXmlNode* node, const std::string& key, uint32_t& value);
    static TiXmlElement* ImportValue(TiXmlNode* node, const std::string& key, int32_t& value);
    static TiXmlElement* ImportValue(TiXmlNode* node, const std::string& key, float& value);
    static TiXmlElement* ImportValue(TiXmlNode* node, const std::string& key, std::string& value);
    // UTF-8 text in which "|" stands for a space (so that spaces survive white-space condensing).
    static TiXmlElement* ImportValue(TiXmlNode* node, const std::string& key, std::wstring& value);
    static TiXmlElement* ImportValue(TiXmlNode* node, const std::string& key, ZoRect& value);
    static TiXmlElement* ImportValue(TiXmlNode* node, const std::string& key, ZoColor& value);
    // The text "x,y" first, then the attributes "x" and "y".
    static TiXmlElement* ImportValue(TiXmlNode* node, const std::string& key, ZoVector2& value);
    static TiXmlElement* ImportValue(TiXmlNode* node, const std::string& key, ZoVector3& value);
    static TiXmlElement* ImportValue(TiXmlNode* node, const std::string& key, ZoGUIUnit& value);
    static TiXmlElement* ImportValue(TiXmlNode* node, const std::string& key, ZoGUIUnitVec2& value);
    // Appends to the six key lists of value.
    static TiXmlElement* ImportValue(TiXmlNode* node, const std::string& key, ZoGUIActorKeyData& value);

    // Appends a new empty child element named key after node's children and returns it.
    static TiXmlElement* ExportValue(TiXmlNode* node, const std::string& key);

    // Append a new child element named key holding the value; return it.
    static TiXmlElement* ExportValue(TiXmlNode* node, const std::string& key, bool value);
    static TiXmlElement* ExportValue(TiXmlNode* node, const std::string& key, uint8_t value);
    static TiXmlElement* ExportValue(TiXmlNode* node, const std::string& key, uint16_t value);
    static TiXmlElement* ExportValue(TiXmlNode* node, const std::string& key, uint32_t value);
    static TiXmlElement* ExportValue(TiXmlNode* node, const std::string& key, int32_t value);
    static TiXmlElement* ExportValue(TiXmlNode* node, const std::string& key, float value);
    static TiXmlElement* ExportValue(TiXmlNode* node, const std::string& key, const std::string& value);
    // Keeps a literal from turning into a bool.
    static TiXmlElement* ExportValue(TiXmlNode* node, const std::string& key, const char* value);
    static TiXmlElement* ExportValue(TiXmlNode* node, const std::string& key, const std::wstring& value);
    static TiXmlElement* ExportValue(TiXmlNode* node, const std::string& key, const ZoRect& value);
    static TiXmlElement* ExportValue(TiXmlNode* node, const std::string& key, const ZoColor& value);
    static TiXmlElement* ExportValue(TiXmlNode* node, const std::string& key, const ZoVector2& value);
    static TiXmlElement* ExportValue(TiXmlNode* node, const std::string& key, const ZoVector3& value);
    static TiXmlElement* ExportValue(TiXmlNode* node, const std::string& key, const ZoGUIUnit& value);
    static TiXmlElement* ExportValue(TiXmlNode* node, const std::string& key, const ZoGUIUnitVec2& value);
    static TiXmlElement* ExportValue(TiXmlNode* node, const std::string& key, const ZoGUIActorKeyData& value);

    // Read the attribute named key of element; unchanged when absent or unreadable.
    static void ImportAttri(TiXmlElement* element, const std::string& key, bool& value);
    static void ImportAttri(TiXmlElement* element, const std::string& key, uint8_t& value);
    static void ImportAttri(TiXmlElement* element, const std::string& key, uint16_t& value);
    static void ImportAttri(TiXmlElement* element, const std::string& key, uint32_t& value);
    static void ImportAttri(TiXmlElement* element, const std::string& key, int16_t& value);
    static void ImportAttri(TiXmlElement* element, const std::string& key, int32_t& value);
    static void ImportAttri(TiXmlElement* element, const std::string& key, float& value);
    static void ImportAttri(TiXmlElement* element, const std::string& key, std::string& value);
    // UTF-8, taken as it is ("|" stays "|").
    static void ImportAttri(TiXmlElement* element, const std::string& key, std::wstring& value);

    // Set the attribute named key of element, replacing one of that name.
    static void ExportAttri(TiXmlElement* element, const std::string& key, bool value);
    static void ExportAttri(TiXmlElement* element, const std::string& key, uint8_t value);
    static void ExportAttri(TiXmlElement* element, const std::string& key, uint16_t value);
    static void ExportAttri(TiXmlElement* element, const std::string& key, uint32_t value);
    static void ExportAttri(TiXmlElement* element, const std::string& key, int16_t value);
    static void ExportAttri(TiXmlElement* element, const std::string& key, int32_t value);
    static void ExportAttri(TiXmlElement* element, const std::string& key, float value);
    static void ExportAttri(TiXmlElement* element, const std::string& key, const std::string& value);
    static void ExportAttri(TiXmlElement* element, const std::string& key, const char* value);
    static void ExportAttri(TiXmlElement* element, const std::string& key, const std::wstring& value);

    // Appends the entries of the list element key + "Root" to list; the former entries stay in
    // front. Every child element is an entry, whatever its name. An entry starts from T's
    // default (opaque white for colours, zero otherwise) before it is read.
    template <class T>
    static void ImportArray(TiXmlNode* node, const std::string& key, std::vector<T>& list) {
        TiXmlElement* root = ImportValue(node, key + "Root");
        if (!root) {
            return;
        }
        for (TiXmlElement* child = root->FirstChildElement(); child; child = child->NextSiblingElement()) {
            T entry = T();
            ImportValue(child, std::string(), entry);
            list.push_back(entry);
        }
    }

    // Writes the list element key + "Root" with one element named key per entry; an empty list
    // writes nothing.
    template <class T>
    static void ExportArray(TiXmlNode* node, const std::string& key, const std::vector<T>& list) {
        if (list.empty()) {
            return;
        }
        TiXmlElement* root = ExportValue(node, key + "Root");
        if (!root) {
            return;
        }
        for (const T& entry : list) {
            ExportValue(root, key, entry);
        }
    }

    // The scalar text forms shared by element text and attributes.
    static std::string ToText(bool value);
    static std::string ToText(uint32_t value);
    static std::string ToText(int32_t value);
    static std::string ToText(float value);
    // Each leaves value unchanged when text is null or not a value of the type (see the .cpp).
    static void FromText(const char* text, bool& value);
    static void FromText(const char* text, uint8_t& value);
    static void FromText(const char* text, uint16_t& value);
    static void FromText(const char* text, uint32_t& value);
    static void FromText(const char* text, int16_t& value);
    static void FromText(const char* text, int32_t& value);
    static void FromText(const char* text, float& value);

    // ---- Sprite values (defined in Zo2DSprite) ----
    // Outline settings: child elements "Outline", "OutlineWidth", "OutlineColor".
    static TiXmlElement* ImportValue(TiXmlNode* node, const std::string& key, Zo2DSOLInfo& value);
    static TiXmlElement* ExportValue(TiXmlNode* node, const std::string& key, const Zo2DSOLInfo& value);
    // Sprite file references: the attribute key holds the file's Guid from the resource meta; in
    // memory the index in the frame, image or actor file manager's table. A Guid that no entry has
    // (or a text that is not a number) reads as 0xFFFFFFFF; an absent attribute leaves index alone.
    // Reading loads no file. Index 0xFFFFFFFF is written as 4294967295.
    static void ImportFrame(TiXmlElement* element, const std::string& key, uint32_t& index);
    static void ImportImage(TiXmlElement* element, const std::string& key, uint32_t& index);
    static void ImportActor(TiXmlElement* element, const std::string& key, uint32_t& index);
    static void ExportFrame(TiXmlElement* element, const std::string& key, uint32_t index);
    static void ExportImage(TiXmlElement* element, const std::string& key, uint32_t index);
    static void ExportActor(TiXmlElement* element, const std::string& key, uint32_t index);
    // Attributes "Resfile" and "Frameid" (the older "Path", "File" and "ID" are read first).
    static TiXmlElement* ImportValue(TiXmlNode* node, const std::string& key, ZoGUIFrameRef& value);
    static TiXmlElement* ExportValue(TiXmlNode* node, const std::string& key, const ZoGUIFrameRef& value);
    // Child elements "Frame" and "Color".
    static TiXmlElement* ImportValue(TiXmlNode* node, const std::string& key, ZoGUIFrameRefWrap& value);
    static TiXmlElement* ExportValue(TiXmlNode* node, const std::string& key, const ZoGUIFrameRefWrap& value);

    // ---- Font settings (defined in ZoFont) ----
    // The text "face,size,outline,artfile" first (any other number of pieces ends the reading),
    // then the attributes "face", "size", "outline", "artfile".
    static TiXmlElement* ImportValue(TiXmlNode* node, const std::string& key, ZoFontInfo& value);
    // The six number attributes, then packed colour attributes (0xAARRGGBB), then the colour child
    // elements, then the text "flags,hgap,normal,shadow,stroke" with packed colours.
    static TiXmlElement* ImportValue(TiXmlNode* node, const std::string& key, ZoFontDraw& value);
    static TiXmlElement* ExportValue(TiXmlNode* node, const std::string& key, const ZoFontInfo& value);
    static TiXmlElement* ExportValue(TiXmlNode* node, const std::string& key, const ZoFontDraw& value);
};
