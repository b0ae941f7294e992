#pragma once

#include "kzlib/core/kzGenerics.h"

// kzGenerics on the operating system's clock, sleep and local time.
class kzGenericsImpl : public kzGenerics {
public:
    int64_t GetUTCTime() override;
    void Sleep(float seconds) override;
    void GetLocalDateTime(int* year, int* month, int* day, int* hour, int* minute, int* second, int* dayOfYear,
                          long* time) override;
};
