// The key types and key events, each with the rows it shows and what it asks of them. The lists, the layouts and the
// input check of the key page all read these two tables.
#pragma once

#include "settings/frame/LineEditUtility.h"
#include "settings/pages/common/InputMethods.h"

#include <vector>

struct DsskeyField
{
    const char* label = nullptr; // null: the form has no such row
    EDIT_TYPE type = EDIT_UNCHECKED_NUMBER;
    const char* inputMethods = NAME_INPUT_METHODS;
    const char* message = "Value is invalid!";
    bool required = false;
};

struct DsskeyForm
{
    enum Offer { ALWAYS, WITH_HOSTED_PBX, WITH_UC };
    enum Option : unsigned {
        ACCOUNT = 1,
        LABEL = 2,
        GROUP = 4,         // a directory group, in a row named after the event
        READ_ONLY = 8,     // the phone fills the fields, and they are not stored
        SECRET = 16,       // the extension is a PIN
        INTERCOM_LED = 32, // the extension is asked only while that light is enabled
    };

    bool Has(Option option) const { return (options & option) != 0; }

    int id;
    const char* text;
    Offer offer;
    unsigned options;
    DsskeyField value = {};
    DsskeyField extension = {};
};

// In the order of their lists.
const std::vector<DsskeyForm>& DsskeyTypes();
const std::vector<DsskeyForm>& DsskeyEvents();
// An id that the table lacks gives a form without rows.
const DsskeyForm& FindForm(const std::vector<DsskeyForm>& table, int id);
