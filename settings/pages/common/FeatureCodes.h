// The "On Code" and "Off Code" rows: what the phone dials to switch a feature on and off at the server.
#pragma once

#include "settings/pages/common/InputMethods.h"
#include "settings/pages/common/PageRows.h"

// False with a hosted PBX, which sees to the codes itself.
bool HasOwnFeatureCodes();

struct FeatureCodes
{
    // Creates both edits. Without own codes they get no rows, and only carry the stored codes from load to save.
    void AddTo(PageRows& rows);
    bool LacksOffCode() const;
    // Refuses a missing off code and a malformed code of either kind.
    bool Check(InputDataErrorInfo& info) const;
    // The same, for a page that names the feature in its messages.
    struct Messages
    {
        const char* offMissing;
        const char* onInvalid;
        const char* offInvalid;
    };
    bool Check(InputDataErrorInfo& info, const Messages& messages) const;

    QLineEdit* on = nullptr;
    QLineEdit* off = nullptr;
};
