#pragma once

#include "kzlib/core/kzLog.h"

// The one instance of T reached through T::Get(). A second construction logs the duplicate
// message and takes the pointer over; destroying the current instance clears it.
template <class T>
class kzSingleton {
public:
    static T* Get() { return static_cast<T*>(s_instance); }

protected:
    explicit kzSingleton(const char* duplicateMessage = "already existing singleton") {
        if (s_instance != nullptr) {
            kzLogError("%s", duplicateMessage);
        }
        s_instance = this;
    }
    ~kzSingleton() {
        if (s_instance == this) {
            s_instance = nullptr;
        }
    }
    kzSingleton(const kzSingleton&) = delete;
    kzSingleton& operator=(const kzSingleton&) = delete;

private:
    static inline kzSingleton* s_instance = nullptr;
};
