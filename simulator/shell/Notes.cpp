#include "simulator/shell/Notes.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "settings/pages/common/Notes.h"

void sim::ShowNotSimulated(const char* part)
{
    ShowNote(TranslateText(part) + ": " + TranslateText("not part of the simulator"));
}
