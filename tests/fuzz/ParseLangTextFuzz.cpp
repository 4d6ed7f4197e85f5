// Any text, marked or damaged, is expanded without harm, and a text without markers comes back as it was.
#include "UICommon/UIKernel/LanguageHelper.h"
#include "tests/fuzz/FuzzRoot.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::MountTemporaryRoot();
    static const uint8_t table[] = R"("Save"="Sichern" "Back"="Zur%1ck" "?`"="marker")";
    fuzz::WriteFile("/config/language/lang-Fuzz.txt", table, sizeof table - 1);
    GetLanguageHelper()->InitializeLangHelper("Fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const QString shown = GetLanguageHelper()->ParseLangText(text);
    if (!text.contains(QStringLiteral("?`")) && shown != text)
        std::abort();
    GetLanguageHelper()->ParseLangText(CLanguageHelper::TranslateText(text));
    return 0;
}
