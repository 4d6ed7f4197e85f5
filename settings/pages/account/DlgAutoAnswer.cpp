#include "settings/pages/account/DlgAutoAnswer.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/Config.h"
#include "settings/pages/common/Notes.h"
#include "settings/pages/common/PageLoad.h"
#include "settings/pages/common/PageRows.h"

#include <algorithm>
#include <optional>
#include <string>

using NS_SETTING::CAutoAnswerController;

namespace {

// Line 1 is index 0.
std::string ClickActionOfLine(int index)
{
    return "OpenSubPage(auto_answer_line_" + std::to_string(index + 1) + ")";
}

// The line's own flag; nothing when it cannot be read.
std::optional<bool> ReadLine(int index)
{
    AutoAnswerData record;
    if (!CAutoAnswerController::GetInstance()->GetAutoAnswerDataByClickAction(&record, ClickActionOfLine(index)))
        return std::nullopt;
    return record.enabled[index];
}

bool WriteLine(int index, bool enabled)
{
    AutoAnswerData record;
    record.lineIndex = index;
    record.enabled[index] = enabled;
    return CAutoAnswerController::GetInstance()->SetAutoAnswerDataByClickAction(ClickActionOfLine(index), record);
}

} // namespace

CDlgAutoAnswer::CDlgAutoAnswer(QWidget* parent) : CDlgBaseSubPage(parent)
{
    InitData();
}

void CDlgAutoAnswer::InitData()
{
    PageRows rows(this);
    for (size_t index = 0; index < m_lines.size(); ++index) {
        Line& line = m_lines[index];
        line.toggle = rows.CreateSwitch();
        line.toggle->SetData(false);
        rows.Add("", line.toggle).label = TranslateText("Line") + ' ' + QString::number(index + 1);
    }
    rows.Show();
}

bool CDlgAutoAnswer::LoadPageData()
{
    bool allRead = true;
    for (size_t index = 0; index < m_lines.size(); ++index) {
        Line& line = m_lines[index];
        if (const std::optional<bool> enabled = ReadLine(static_cast<int>(index))) {
            line.toggle->SetData(*enabled);
            line.shown = *enabled;
            line.read = true;
        } else {
            allRead = false;
        }
    }
    return allRead || LoadFailed();
}

bool CDlgAutoAnswer::IsStatusChanged()
{
    for (size_t index = 0; index < m_lines.size(); ++index) {
        const std::optional<bool> enabled = ReadLine(static_cast<int>(index));
        if (enabled && *enabled != m_lines[index].toggle->GetData())
            return true;
    }
    return false;
}

// The save's write group lands the lines together or not at all, so that a failure changes nothing. A line that could
// not be read is written only when the user has switched it; with no line read, nothing is.
bool CDlgAutoAnswer::SavePageData()
{
    if (std::none_of(m_lines.begin(), m_lines.end(), [](const Line& line) { return line.read; }))
        return LoadInsteadOfSaving(*this);
    const bool untouched = std::all_of(m_lines.begin(), m_lines.end(),
                                       [](const Line& line) { return line.toggle->GetData() == line.shown; });
    if (untouched)
        return true;
    bool saved = true;
    for (size_t index = 0; index < m_lines.size() && saved; ++index) {
        const Line& line = m_lines[index];
        const bool enabled = line.toggle->GetData();
        if (line.read || enabled != line.shown)
            saved = WriteLine(static_cast<int>(index), enabled);
    }
    return saved || SaveFailed();
}
