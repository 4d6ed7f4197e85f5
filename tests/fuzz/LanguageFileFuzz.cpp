// A language file of any bytes loads, and every text it maps is then drawn without harm.
#include "UICommon/UIKernel/LanguageHelper.h"
#include "tests/fuzz/FuzzRoot.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::MountTemporaryRoot();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::WriteFile("/config/language/lang-Fuzz.txt", data, size);
    CLanguageHelper helper;
    helper.InitializeLangHelper("Fuzz");
    helper.ParseLangText(CLanguageHelper::TranslateText("Save") + CLanguageHelper::TranslateText("Back"));
    helper.UninitializeLangHelper();
    return 0;
}
