#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Node.h"
#include "kzlib/ui/kzUIPopupButtons.h"
#include "kzlib/ui/kzUIPopupFixedNode.h"

// What a popup shows and how it behaves; filled by the caller between Create and Open.
// The popup's node tree retains the additional and fixed nodes once added; the record owns
// neither.
struct kzUIPopupParams {
    std::string name;
    // Without text there is no text label; may hold line breaks.
    std::string text;
    kzUIPopupButtons buttons;
    // 0 top, 1 centre, 2 bottom, 4 centre shifted up by offset.y box heights, 5 top shifted
    // down by offset.y safe heights.
    int position = 1;
    engine::Vec2 offset;
    // 0 left, 1 centre, 2 right.
    int textAlignment = 1;
    bool fullscreenBg = true;
    // Fractions of the safe height and width.
    float maxHeight = 1.0f;
    float vpInnerWidthLandscape = 0.9f;
    float vpInnerWidthPortrait = 0.9f;
    // Used above a safe aspect ratio of 1.7, when above 0.
    float vpInnerWidthWide = -1.0f;
    float vpOuterWidthLandscape = 0.96f;
    float vpOuterWidthPortrait = 0.96f;
    float vpOuterWidthWide = -1.0f;
    int openTween = 6;
    int closeTween = 1;
    // -1: one above the current layer at opening.
    int buttonLayer = -1;
    engine::Node* additionalNode = nullptr;
    // Target height of the additional node in text lines; 0 fits it into the text width.
    float additionalNodeLines = 0;
    float scale = 1.0f;
    // The popup closes when one of its own button messages is routed.
    bool autoClose = true;
    // Cap on the distance of button centres, in widths of the widest button; 0: none.
    float maxButtonSpacing = 0;
    bool backCloses = false;
    // Needs showTopAndBottomAboveInner.
    bool scrollable = false;
    bool showTopAndBottomAboveInner = false;
    bool tapOutsideCloses = false;
    bool hideLowerPopups = false;
    std::string bgFrame = "popup_bg.png";
    // The centre rectangle's start and end coordinates, in units of bgCapsRefSize.
    engine::Rect bgCaps{75, 75, 85, 85};
    engine::Size bgCapsRefSize{160, 160};
    std::vector<kzUIPopupFixedNode> fixedNodes;
    std::function<void()> onClose;
    std::function<void()> onOpen;
    std::function<void()> onResolutionChange;
    // Screen pixels.
    float additionalHeight = 0;
};
