#pragma once

// The kinds of full-screen ad slot. No banner slot is ever made; the kind is only named.
enum class kzAdType : int {
    INTERSTITIAL = 0,
    REWARDED = 1,
    BANNER = 2,
};

// The states of an ad slot's machine, in the order of one cycle after DISABLED and FAILURE.
enum class kzAdState : int {
    DISABLED = 0,
    FAILURE = 1,
    TO_INITIALIZE = 2,
    INITIALIZING = 3,
    INITIALIZED = 4,
    LOADING_AD = 5,
    LOADED_AD = 6,
    LAUNCHED_AD = 7,
    SHOWING_AD = 8,
    SHOWED_AD = 9,
};

// What a slot tells the ads manager's listener.
enum class kzAdsEvent : int {
    fullscreen_ad_visible = 0,
    closed_ad = 1,
    reward = 2,
};
