#pragma once

#include <cstddef>
#include <cstdlib>

// Callbacks into game objects: network results, timers and pop-up buttons hold a slot and call
// `Invoke`. Slots live on the C heap; whoever holds one deletes it through its virtual
// destructor when done with it.

// Slot storage comes from malloc and goes back through free. A failed allocation makes the
// new-expression yield null instead of throwing.
class ZoSlotHeap {
public:
    static void* operator new(std::size_t size) noexcept { return std::malloc(size); }
    static void operator delete(void* p) noexcept { std::free(p); }
};

template <class A1>
class ZoSlotBase1 : public ZoSlotHeap {
public:
    virtual ~ZoSlotBase1() {}
    virtual void Invoke(A1 a1) = 0;
    // The object the slot calls into; not owned.
    virtual void* GetThis() = 0;
};

template <class A1, class A2>
class ZoSlotBase2 : public ZoSlotHeap {
public:
    virtual ~ZoSlotBase2() {}
    virtual void Invoke(A1 a1, A2 a2) = 0;
    virtual void* GetThis() = 0;
};

template <class A1, class A2, class A3>
class ZoSlotBase3 : public ZoSlotHeap {
public:
    virtual ~ZoSlotBase3() {}
    virtual void Invoke(A1 a1, A2 a2, A3 a3) = 0;
    virtual void* GetThis() = 0;
};

// Calls `(object->*member)(a1)`. The object is not owned and must outlive the slot's use.
template <class T, class A1>
class ZoMemberSlot1 : public ZoSlotBase1<A1> {
public:
    typedef void (T::*Member)(A1);

    ZoMemberSlot1(T* object, Member member) : mMember(member), mObject(object) {}
    ~ZoMemberSlot1() override {}

    void Invoke(A1 a1) override { (mObject->*mMember)(a1); }
    void* GetThis() override { return mObject; }

    Member mMember;
    T* mObject;
};

template <class T, class A1, class A2>
class ZoMemberSlot2 : public ZoSlotBase2<A1, A2> {
public:
    typedef void (T::*Member)(A1, A2);

    ZoMemberSlot2(T* object, Member member) : mMember(member), mObject(object) {}
    ~ZoMemberSlot2() override {}

    void Invoke(A1 a1, A2 a2) override { (mObject->*mMember)(a1, a2); }
    void* GetThis() override { return mObject; }

    Member mMember;
    T* mObject;
};

template <class T, class A1, class A2, class A3>
class ZoMemberSlot3 : public ZoSlotBase3<A1, A2, A3> {
public:
    typedef void (T::*Member)(A1, A2, A3);

    ZoMemberSlot3(T* object, Member member) : mMember(member), mObject(object) {}
    ~ZoMemberSlot3() override {}

    void Invoke(A1 a1, A2 a2, A3 a3) override { (mObject->*mMember)(a1, a2, a3); }
    void* GetThis() override { return mObject; }

    Member mMember;
    T* mObject;
};
