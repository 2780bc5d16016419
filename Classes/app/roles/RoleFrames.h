// The sprite frames by which the selection and creation screens show each class and sex.
#pragma once

#include "foundation/EngineNames.h"

struct ClassFrames {
    const char* button;
    const char* chosenButton;
    const char* mark;
    const char* chosenMark;
    const char* largeMark;
    const char* introductionMark;
    const char* attributes;
};

struct RoleFrames {
    const ClassFrames& ofClass;
    const char* figure;
    const char* icon;
    const char* head;
    const char* highlightedHead;
};

/// Null for a number that is no RoleType.
const RoleFrames* framesOfRoleType(int roleType);

/// Nothing for null.
void showFrame(Sprite* sprite, const char* frame);

/// Lights or dims an entry of either screen's list, which has a button picture and a class mark.
void showClassChosen(Node* entry, const ClassFrames& frames, bool chosen);
