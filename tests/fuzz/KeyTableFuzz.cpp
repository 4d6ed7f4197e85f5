// A key table of any bytes builds keymaps, and every key of every input method can then be pressed any number of times.
#include "UICommon/InputMethod/KeyTable.h"
#include "tests/fuzz/FuzzRoot.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::MountTemporaryRoot();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::WriteFile("/config/ime/ime.txt", data, size);
    KeymapsByName keymaps;
    BuildKeymaps(keymaps);
    for (const char* method : {"2aB", "abc", "ABC", "123", IME_HEBREW}) {
        for (const char key : {'0', '1', '5', '9', '*', '#'}) {
            if (const qKeySequence* sequence = FindKeySequence(keymaps[method], key)) {
                for (int presses = 0; presses < 4; ++presses)
                    sequence->GetKeyResult(presses);
            }
        }
    }
    return 0;
}
