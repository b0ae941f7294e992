/*
 * Answers the clock, sleep and date calls of kzGenerics from the C++ library and localtime_r,
 * keeping no state between calls.
 */
#include "kzlib/core/kzGenericsImpl.h"

#include <chrono>
#include <ctime>
#include <thread>

int64_t kzGenericsImpl::GetUTCTime() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count() / 1000000;
}

void kzGenericsImpl::Sleep(float seconds) {
    // Half a second gives 500000 microseconds. Less than one microsecond, or 2^32 and more (about
    // 71 minutes), returns at once without sleeping.
    const float micros = seconds * 1000.0f * 1000.0f;
    // Negative, NaN and absurd durations would not convert to an unsigned count.
    if (!(micros >= 1.0f) || micros >= 4294967296.0f) {
        return;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(static_cast<unsigned>(micros)));
}

void kzGenericsImpl::GetLocalDateTime(int* year, int* month, int* day, int* hour, int* minute, int* second,
                                      int* dayOfYear, long* time) {
    const std::time_t when = time ? static_cast<std::time_t>(*time) : std::time(nullptr);
    std::tm local{};
    // Fills the caller's own structure, where localtime would use one shared between threads.
    localtime_r(&when, &local);
    // tm_year counts from 1900, so 124 means 2024.
    if (year) *year = local.tm_year + 1900;
    if (month) *month = local.tm_mon;
    if (day) *day = local.tm_mday;
    if (hour) *hour = local.tm_hour;
    if (minute) *minute = local.tm_min;
    if (second) *second = local.tm_sec;
    if (dayOfYear) *dayOfYear = local.tm_yday;
}
