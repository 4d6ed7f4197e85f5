#include "lib/ETLLib/ETLRegularExpress.h"

#include "platform/EtlRegularExpress.h"
#include "platform/EtlTime.h"

#include <algorithm>

using ETL_StringHelper::chReverse;
using ETL_StringHelper::chUpper;
using ETL_TraceHelper::etlTrace;

namespace ETL_RegularExpressHelper {
namespace {

constexpr ETL_TraceHelper::chChecker check{"lib/ETLLib/ETLRegularExpress"};
constexpr int TRACE_LEVEL = 2;
constexpr int SLOW_ATTEMPT_US = 50000;
constexpr char szAliasDollar[] = "\r?\n";
constexpr char szAliasDot[] = "[\\x0-\\xFFFFFFFF]";

bool AtEnd(re_Position lpszSrcText, re_Position lpszSrcEnding, int nLine)
{
    check(!lpszSrcEnding || lpszSrcText <= lpszSrcEnding, nLine,
          "lpszSrcEnding == NULL || lpszSrcText <= lpszSrcEnding");
    return lpszSrcEnding ? lpszSrcText >= lpszSrcEnding : *lpszSrcText == 0;
}

chString TextBetween(const char* lpszBegin, const char* lpszEnd)
{
    return {lpszBegin, static_cast<int>(lpszEnd - lpszBegin)};
}

void TraceSyntaxError(const char* lpszExpress, const char* lpszError)
{
    const std::string before(lpszError - lpszExpress, ' ');
    const std::string after(*lpszError ? std::strlen(lpszError) - 1 : 0, '-');
    etlTrace(TRACE_LEVEL, "Express \"%s\"", lpszExpress);
    etlTrace(TRACE_LEVEL, "Error   \"%s^%s\"", before.c_str(), after.c_str());
}

class re_Leaf : public re_Base
{
public:
    re_Position ApplyREsAfterChild(int /*iIndex*/, re_Position lpszSrcText, re_Position lpszSrcEnding) override
    {
        return ContinueInParent(lpszSrcText, lpszSrcEnding);
    }
};

// A run of literal characters.
class re_Text : public re_Leaf
{
public:
    bool tryParseREFromText(const char*& lpszText)
    {
        const char* lpszEnd = lpszText;
        int ch = 0;
        for (const char* lpszNext = nullptr; (lpszNext = reGetAscii(lpszEnd, ch)) && *lpszNext != '-';) {
            m_arrText.push_back(static_cast<unsigned short>(ch));
            lpszEnd = lpszNext;
        }
        if (m_arrText.IsEmpty())
            return false;
        m_strREText = TextBetween(lpszText, lpszEnd);
        lpszText = PeekRepeatFromText(lpszEnd);
        return true;
    }

protected:
    bool Matches(int iIndex, re_Position lpszSrcText, re_Position lpszSrcEnding) const
    {
        const int ch = m_arrText[iIndex];
        return !AtEnd(lpszSrcText, lpszSrcEnding, 555) &&
               (ch == *lpszSrcText || (IgnoresCase() && ch == chReverse(*lpszSrcText)));
    }

    ETL_ArrayHelper::chObjArray<unsigned short, false> m_arrText;
};

class re_Range : public re_Leaf
{
public:
    bool tryParseREFromText(const char*& lpszText)
    {
        int chFirst = 0;
        int chLast = 0;
        const char* lpszDash = reGetAscii(lpszText, chFirst);
        const char* lpszEnd = lpszDash && *lpszDash == '-' ? reGetAscii(lpszDash + 1, chLast) : nullptr;
        if (!lpszEnd)
            return false;
        m_chLow = std::min<unsigned>(chFirst, chLast);
        m_chHigh = std::max<unsigned>(chFirst, chLast);
        m_strREText = TextBetween(std::exchange(lpszText, lpszEnd), lpszEnd);
        return true;
    }

    re_Position ApplyChildREFrom(int iIndex, re_Position lpszSrcText, re_Position lpszSrcEnding) override
    {
        if (iIndex > 0)
            return lpszSrcText;
        const auto inside = [this](unsigned ch) { return ch >= m_chLow && ch <= m_chHigh; };
        const bool matches = !AtEnd(lpszSrcText, lpszSrcEnding, 622) &&
                             (inside(*lpszSrcText) || (IgnoresCase() && inside(chReverse(*lpszSrcText))));
        return matches ? lpszSrcText + 1 : nullptr;
    }

private:
    unsigned m_chLow = 1;
    unsigned m_chHigh = 0;
};

// Matches again what a capturing group has matched.
class re_Reference : public re_Leaf
{
public:
    bool tryParseREFromText(const char*& lpszText)
    {
        int nNumber = 0;
        const char* lpszEnd = *lpszText == '\\' ? reGetDigitValue(lpszText + 1, nNumber, 10) : nullptr;
        if (nNumber < 1 || nNumber > Root().m_arrCaptureREs.size())
            return false;
        m_pReferRE = Root().m_arrCaptureREs[nNumber - 1];
        m_strREText = TextBetween(lpszText, lpszEnd);
        lpszText = PeekRepeatFromText(lpszEnd);
        return true;
    }

    re_Position ApplyChildREFrom(int iIndex, re_Position lpszSrcText, re_Position lpszSrcEnding) override
    {
        if (!check(iIndex == 0, 844, "iIndex == 0") || !check(m_pReferRE->m_lpszResultEnd != nullptr, 847, "FALSE"))
            return lpszSrcText;
        for (re_Position p = m_pReferRE->m_lpszResultBegin; p < m_pReferRE->m_lpszResultEnd; ++p, ++lpszSrcText) {
            if (AtEnd(lpszSrcText, lpszSrcEnding, 836) ||
                (IgnoresCase() ? chUpper(*p) != chUpper(*lpszSrcText) : *p != *lpszSrcText))
                return nullptr;
        }
        return lpszSrcText;
    }

private:
    const re_Base* m_pReferRE = nullptr;
};

} // namespace

template <>
class re_RelationAnd<re_Text> : public re_Text
{
    re_Position ApplyChildREFrom(int iIndex, re_Position lpszSrcText, re_Position lpszSrcEnding) override
    {
        for (; iIndex < m_arrText.size(); ++iIndex, ++lpszSrcText) {
            if (!Matches(iIndex, lpszSrcText, lpszSrcEnding))
                return nullptr;
        }
        return lpszSrcText;
    }
};

template <>
class re_RelationCase<re_Text> : public re_Text
{
    re_Position ApplyChildREFrom(int iIndex, re_Position lpszSrcText, re_Position lpszSrcEnding) override
    {
        if (iIndex >= m_arrText.size())
            return lpszSrcText;
        for (; iIndex < m_arrText.size(); ++iIndex) {
            if (Matches(iIndex, lpszSrcText, lpszSrcEnding))
                return lpszSrcText + 1;
        }
        return nullptr;
    }
};

template <>
class re_RelationCase<re_Group> : public re_Group
{
public:
    const char* ParseCaseREFromText(const char* lpszREText)
    {
        check(lpszREText && *lpszREText == '[', 989, "lpszREText != NULL && *lpszREText == '['");
        m_bNegative = lpszREText[1] == '^';
        const char* lpszText = lpszREText + (m_bNegative ? 2 : 1);
        while (tryParseGroupREFromText(lpszText) || tryParseREChild<re_Reference>(lpszText) ||
               tryParseREChild<re_Range>(lpszText) || tryParseREChild<re_RelationCase<re_Text>>(lpszText)) {
        }
        if (*lpszText != ']')
            throw lpszText;
        m_strREText = TextBetween(lpszREText, lpszText + 1);
        return PeekRepeatFromText(lpszText + 1);
    }

    re_Position ApplyChildREFrom(int iIndex, re_Position lpszSrcText, re_Position lpszSrcEnding) override
    {
        check(iIndex >= 0 && iIndex <= GetChildRECount(), 940, "iIndex >= 0 && iIndex <= this->GetChildRECount()");
        if (iIndex >= GetChildRECount())
            return lpszSrcText;
        re_Position lpszMatched = nullptr;
        for (; !lpszMatched && iIndex < GetChildRECount(); ++iIndex)
            lpszMatched = GetChildRE(iIndex)->Apply(lpszSrcText, lpszSrcEnding);
        return Negate(lpszMatched, lpszSrcText, lpszSrcEnding);
    }

    re_Position ApplyREsAfterChild(int /*iIndex*/, re_Position lpszSrcText, re_Position lpszSrcEnding) override
    {
        return ContinueInParent(lpszSrcText, lpszSrcEnding);
    }
};

reRegularExpress& re_Base::Root() const
{
    return m_pParentRE ? m_pParentRE->Root() : static_cast<reRegularExpress&>(const_cast<re_Base&>(*this));
}

const char* re_Base::reGetAlias(const char* lpszText, int* pnAliasLength) const
{
    *pnAliasLength = 1;
    if (*lpszText == '$')
        return szAliasDollar;
    if (*lpszText == '.')
        return szAliasDot;
    if (*lpszText == '\\')
        return reGetAdvanceAlias(lpszText, pnAliasLength);
    if (*lpszText != '/')
        return nullptr;
    const auto& aliases = Root().m_mapAliases;
    for (auto it = aliases.end(); it != aliases.begin();) {
        *pnAliasLength = (--it)->first.GetLength();
        if (std::strncmp(lpszText, it->first.c_str(), *pnAliasLength) == 0)
            return it->second.c_str();
    }
    return nullptr;
}

const char* re_Base::reGetAscii(const char* lpszText, int& ch) const
{
    static const char escapes[] = "/\\btnvfr";
    static const char codes[] = "/\\\b\t\n\v\f\r";
    int nAliasLength = 0;
    if (*lpszText == 0 || reFind("^()[]{}?+*-", *lpszText) || reGetAlias(lpszText, &nAliasLength))
        return nullptr;
    ch = static_cast<unsigned char>(*lpszText++);
    if (ch != '\\')
        return lpszText;

    if (reFind("xX", *lpszText)) {
        const char* lpszEnd = reGetDigitValue(lpszText + 1, ch, 16);
        return lpszEnd == lpszText + 1 ? nullptr : lpszEnd;
    }
    if (reFind("^()[]{}?+*-.$", *lpszText))
        ch = static_cast<unsigned char>(*lpszText);
    else if (reFind(escapes, *lpszText))
        ch = static_cast<unsigned char>(codes[std::strchr(escapes, *lpszText) - escapes]);
    else
        return nullptr;
    return lpszText + 1;
}

const char* re_Base::PeekRepeatFromText(const char* lpszText)
{
    if (*lpszText == '{') {
        const char* lpszNumber = lpszText + 1;
        lpszText = reGetDigitValue(lpszNumber, m_nMinRepeat, 10);
        if (m_nMinRepeat < 0)
            throw lpszNumber;
        m_nMaxRepeat = m_nMinRepeat;
        if (*lpszText == ',') {
            lpszNumber = lpszText + 1;
            lpszText = reGetDigitValue(lpszNumber, m_nMaxRepeat, 10);
            m_nMaxRepeat = std::max(m_nMaxRepeat, RE_NO_LIMIT);
        }
        if (*lpszText != '}')
            throw lpszText;
        if (m_nMaxRepeat != RE_NO_LIMIT && m_nMaxRepeat < m_nMinRepeat)
            throw lpszNumber;
    } else if (reFind("*+?", *lpszText)) {
        m_nMinRepeat = *lpszText == '+' ? 1 : 0;
        m_nMaxRepeat = *lpszText == '?' ? 1 : RE_NO_LIMIT;
    } else {
        return lpszText;
    }

    if (reFind("+?", *++lpszText))
        m_chRepeatMode = static_cast<re_RepeatMode>(*lpszText++);
    else
        m_chRepeatMode = m_nMinRepeat == m_nMaxRepeat ? REPEAT_FIXED : REPEAT_GREEDY;
    return lpszText;
}

re_Position re_Base::Apply(re_Position lpszSrcText, re_Position lpszSrcEnding)
{
    if (m_lpszResultBegin == lpszSrcText)
        return m_lpszResultEnd;
    m_lpszResultBegin = lpszSrcText;

    re_Position lpszEnd = lpszSrcText;
    for (int nTimes = 0; lpszEnd && nTimes < m_nMinRepeat; ++nTimes) {
        const re_Position lpszNext = ApplyChildREFrom(0, lpszEnd, lpszSrcEnding);
        if (std::exchange(lpszEnd, lpszNext) == lpszNext)
            break;
    }
    m_lpszResultEnd = lpszEnd;
    if (lpszEnd && m_pParentRE && (m_nMaxRepeat == RE_NO_LIMIT || m_nMaxRepeat > m_nMinRepeat)) {
        const int nTimes = m_nMaxRepeat == RE_NO_LIMIT ? RE_NO_LIMIT : m_nMaxRepeat - m_nMinRepeat;
        m_lpszResultEnd = m_pParentRE->ApplyChildForOptional(m_iIndexInParent, lpszEnd, lpszSrcEnding, nTimes);
    }
    return m_lpszResultEnd;
}

re_Position re_Base::ContinueInParent(re_Position lpszSrcText, re_Position lpszSrcEnding) const
{
    const re_Position lpszEnd =
        m_pParentRE ? m_pParentRE->ApplyREsAfterChild(m_iIndexInParent, lpszSrcText, lpszSrcEnding) : nullptr;
    return lpszEnd ? lpszEnd : lpszSrcText;
}

void re_Base::ClearResult()
{
    m_lpszResultBegin = m_lpszResultEnd = nullptr;
}

void re_Base::TraceResult() const
{
    std::string indent;
    for (const re_Base* pAncestor = m_pParentRE; pAncestor; pAncestor = pAncestor->m_pParentRE)
        indent += '\t';
    if (!m_lpszResultEnd) {
        etlTrace(TRACE_LEVEL, "%hs \"%hs\"{%d,%d}%c = \"ERROR\"", indent.c_str(), m_strREText.c_str(), m_nMinRepeat,
                 m_nMaxRepeat, m_chRepeatMode);
        return;
    }
    const chWString strSpan(m_lpszResultBegin, static_cast<int>(m_lpszResultEnd - m_lpszResultBegin));
    etlTrace(TRACE_LEVEL, "%hs \"%hs\"{%d,%d}%c = \"%ls\"(%d)", indent.c_str(), m_strREText.c_str(), m_nMinRepeat,
             m_nMaxRepeat, m_chRepeatMode, strSpan.c_str(), strSpan.GetLength());
}

void re_Group::AddChildRE(std::unique_ptr<re_Base> pChildRE)
{
    if (!check(pChildRE != nullptr, 764, "pChildRE != NULL"))
        return;
    pChildRE->m_pParentRE = this;
    pChildRE->m_iIndexInParent = GetChildRECount();
    pChildRE->m_nFlags = m_nFlags;
    m_arrTargetREs.push_back(std::move(pChildRE));
}

void re_Group::RemoveChildRE(const re_Base* pChildRE)
{
    if (check(pChildRE != nullptr, 772, "pChildRE != NULL"))
        m_arrTargetREs.RemoveAt(pChildRE->m_iIndexInParent);
}

template <class X>
X* re_Group::AddGroup()
{
    AddChildRE(std::make_unique<X>());
    auto* pGroup = static_cast<X*>(GetChildRE(GetChildRECount() - 1));
    pGroup->m_bAliasBody = m_bAliasBody;
    return pGroup;
}

// The leaf is attached first, since parsing it consults the root.
template <class X>
bool re_Group::tryParseREChild(const char*& lpszText)
{
    AddChildRE(std::make_unique<X>());
    auto* pLeaf = static_cast<X*>(GetChildRE(GetChildRECount() - 1));
    bool bParsed = false;
    try {
        bParsed = pLeaf->tryParseREFromText(lpszText);
    } catch (const char*) {
        RemoveChildRE(pLeaf);
        throw;
    }
    if (!bParsed)
        RemoveChildRE(pLeaf);
    return bParsed;
}

bool re_Group::tryParseGroupREFromText(const char*& lpszText)
{
    int nAliasLength = 0;
    if (*lpszText == '(') {
        lpszText = AddGroup<re_RelationAnd<re_Group>>()->ParseAndREFromText(lpszText);
    } else if (*lpszText == '[') {
        lpszText = AddGroup<re_RelationCase<re_Group>>()->ParseCaseREFromText(lpszText);
    } else if (const char* lpszExpansion = reGetAlias(lpszText, &nAliasLength)) {
        auto* pAlias = AddGroup<re_RelationAnd<re_Group>>();
        pAlias->m_bAliasBody = true;
        try {
            pAlias->ParseAndREFromText(lpszExpansion);
        } catch (const char* lpszError) {
            TraceSyntaxError(lpszExpansion, lpszError);
            throw lpszText;
        }
        pAlias->m_strREText = chString(lpszText, nAliasLength);
        lpszText = pAlias->PeekRepeatFromText(lpszText + nAliasLength);
    } else {
        return false;
    }
    return true;
}

re_Position re_Group::Negate(re_Position lpszMatched, re_Position lpszSrcText, re_Position lpszSrcEnding) const
{
    if (!m_bNegative)
        return lpszMatched;
    return lpszMatched || AtEnd(lpszSrcText, lpszSrcEnding, 724) ? nullptr : lpszSrcText + 1;
}

re_Position re_Group::ApplyChildForOptional(int iIndex, re_Position lpszSrcText, re_Position lpszSrcEnding, int nTimes)
{
    re_Base* pChild = GetChildRE(iIndex);
    const re_RepeatMode mode = pChild->m_chRepeatMode;
    if (mode == REPEAT_FIXED)
        return nullptr;
    check(nTimes != 0, mode == REPEAT_POSSESSIVE ? 173 : mode == REPEAT_LAZY ? 241 : 205, "nTimes != 0");

    re_Position lpszBest = lpszSrcText;
    for (;; nTimes -= nTimes > 0 ? 1 : 0) {
        if (mode != REPEAT_POSSESSIVE && ApplyREsAfterChild(iIndex, lpszSrcText, lpszSrcEnding)) {
            lpszBest = lpszSrcText;
            if (mode == REPEAT_LAZY)
                break;
        }
        const re_Position lpszNext = nTimes == 0 ? nullptr : pChild->ApplyChildREFrom(0, lpszSrcText, lpszSrcEnding);
        if (!lpszNext || lpszNext == lpszSrcText)
            break;
        pChild->m_lpszResultEnd = lpszSrcText = lpszNext;
    }
    return mode == REPEAT_GREEDY ? lpszBest : lpszSrcText;
}

void re_Group::ClearResult()
{
    re_Base::ClearResult();
    for (const auto& pChild : m_arrTargetREs)
        pChild->ClearResult();
}

void re_Group::TraceResult() const
{
    re_Base::TraceResult();
    for (int iIndex = 0; !m_bAliasBody && iIndex < GetChildRECount(); ++iIndex)
        GetChildRE(iIndex)->TraceResult();
}

const char* re_RelationAnd<re_Group>::ParseAndREFromText(const char* lpszREText)
{
    if (*lpszREText != '(')
        return ParseAndREFromTextByEnding(lpszREText, 0);
    if (std::strncmp(lpszREText, "(?:", 3) == 0)
        return ParseAndREFromTextByEnding(lpszREText + 3, ')');
    if (!m_bAliasBody)
        Root().m_arrCaptureREs.push_back(this);
    return ParseAndREFromTextByEnding(lpszREText + 1, ')');
}

const char* re_RelationAnd<re_Group>::ParseAndREFromTextByEnding(const char* lpszREText, int chEnding)
{
    if (!check(lpszREText != nullptr, 1113, "lpszREText != NULL"))
        return nullptr;
    m_bNegative = *lpszREText == '^';
    const char* lpszText = lpszREText + (m_bNegative ? 1 : 0);
    while (tryParseGroupREFromText(lpszText) || tryParseREChild<re_Reference>(lpszText) ||
           tryParseREChild<re_RelationAnd<re_Text>>(lpszText)) {
    }
    if (*lpszText != chEnding)
        throw lpszText;
    m_strREText = "(" + TextBetween(lpszREText, lpszText) + ")";
    return chEnding == ')' ? PeekRepeatFromText(lpszText + 1) : lpszText;
}

re_Position re_RelationAnd<re_Group>::ApplyChildREFrom(int iIndex, re_Position lpszSrcText, re_Position lpszSrcEnding)
{
    check(iIndex >= 0 && iIndex <= GetChildRECount(), 1036, "iIndex >= 0 && iIndex <= this->GetChildRECount()");
    check(!m_arrTargetREs.IsEmpty(), 731, "!m_arrTargetREs.IsEmpty()");
    if (iIndex >= GetChildRECount())
        return lpszSrcText;
    re_Position lpszMatched = lpszSrcText;
    for (; lpszMatched && iIndex < GetChildRECount(); ++iIndex)
        lpszMatched = GetChildRE(iIndex)->Apply(lpszMatched, lpszSrcEnding);
    return Negate(lpszMatched, lpszSrcText, lpszSrcEnding);
}

re_Position re_RelationAnd<re_Group>::ApplyREsAfterChild(int iIndex, re_Position lpszSrcText, re_Position lpszSrcEnding)
{
    const re_Position lpszEnd = ApplyChildREFrom(iIndex + 1, lpszSrcText, lpszSrcEnding);
    return lpszEnd ? ContinueInParent(lpszEnd, lpszSrcEnding) : nullptr;
}

void reRegularExpress::ParseREFromText(const char* lpszREText, int nFlags)
{
    m_arrCaptureREs.SetArraySize(0);
    m_arrTargetREs.SetArraySize(0);
    m_nFlags = nFlags;
    if (!check(lpszREText != nullptr, 1166, "lpszREText != NULL"))
        return;
    try {
        ParseAndREFromTextByEnding(lpszREText, 0);
    } catch (const char* lpszError) {
        TraceSyntaxError(lpszREText, lpszError);
    }
}

re_Position reRegularExpress::ApplyREAt(re_Position lpszSrcText)
{
    const ETL_BaseHelper::chTickTimer timer;
    ClearResult();
    Apply(lpszSrcText, nullptr);
    if (const long long nUsed = timer.GetMicrosecond(); nUsed >= SLOW_ATTEMPT_US) {
        const chString strText = ETL_StringHelper::fmtString("ApplyREOnText used %d ms", int(nUsed / 1000));
        ETL_TraceHelper::etlWarningMessage(false, check.lpszFile, 1206, strText.c_str());
    }
    return m_lpszResultEnd;
}

re_Position reRegularExpress::ApplyREOnText(re_Position lpszSrcText)
{
    if (!check(lpszSrcText != nullptr, 1190, "lpszSrcText != NULL"))
        return nullptr;
    for (; *lpszSrcText != 0; ++lpszSrcText) {
        if (ApplyREAt(lpszSrcText))
            return m_lpszResultEnd;
    }
    return nullptr;
}

} // namespace ETL_RegularExpressHelper
