#pragma once

#include <cstdint>
#include <map>

#include "ZoObjectRef.h"

// A maker of dialogs; nothing registers one yet.
class ZoGUIDialogFactory {
public:
    virtual ~ZoGUIDialogFactory() = default;
};

// The dialog factories by 16-bit dialog id; created empty with the toolkit.
class ZoGUIDialogFactoryMgr : public ZoObjectRef {
public:
    static const ZoRTTI sRTTI;
    // Null before Init and after ShutDown.
    static ZoGUIDialogFactoryMgr* sInstance;

    static void Init();
    static void ShutDown();

    ZoGUIDialogFactoryMgr() = default;
    // Deletes every factory.
    ~ZoGUIDialogFactoryMgr() override;
    ZoGUIDialogFactoryMgr(const ZoGUIDialogFactoryMgr&) = delete;
    ZoGUIDialogFactoryMgr& operator=(const ZoGUIDialogFactoryMgr&) = delete;

    const ZoRTTI* GetRTTI() const override;

    std::map<uint16_t, ZoGUIDialogFactory*> mFactories;  // owned
};
