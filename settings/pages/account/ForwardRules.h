// The three forwarding rules, in the order in which the user sees them.
#pragma once

#include "platform/Forwarding.h"
#include "settings/pages/common/Notes.h"

#include <array>

struct ForwardRule
{
    ForwardType type;
    const char* label;
    const char* action; // opens the rule's page
    int failureNoteMs;
};

inline constexpr ForwardRule ALWAYS_RULE{FORWARD_ALWAYS, "Always Forward", "OpenSubPage(call_forward_always_forward)",
                                         1000};
inline constexpr ForwardRule BUSY_RULE{FORWARD_BUSY, "Busy Forward", "OpenSubPage(call_forward_busy_forward)", NOTE_MS};
inline constexpr ForwardRule NO_ANSWER_RULE{FORWARD_NO_ANSWER, "No Answer Forward",
                                            "OpenSubPage(call_forward_no_answer_forward)", NOTE_MS};

inline constexpr std::array FORWARD_RULES{ALWAYS_RULE, BUSY_RULE, NO_ANSWER_RULE};
