// Regular expressions over UTF-16 text, in the library's own syntax: a bracket is an ordered list of alternatives and
// may hold groups, a repeat applies to the whole run of literals before it, a leading ^ negates, and . and $ are
// aliases for any unit and for a line end. A repeat may be followed by + (never give back) or ? (as few as possible).
// The spans of a match are kept in the tree, which therefore serves one match at a time.
#pragma once

#include "lib/ETLLib/_chArray.h"
#include "lib/ETLLib/_chList.h"

#include <memory>

namespace ETL_RegularExpressHelper {

using re_Position = const unsigned short*;

constexpr int RE_IGNORE_CASE = 1;
constexpr int RE_NO_LIMIT = -1;

enum re_RepeatMode : char { REPEAT_FIXED = '-', REPEAT_GREEDY = ' ', REPEAT_POSSESSIVE = '+', REPEAT_LAZY = '?' };

class re_Group;
class reRegularExpress;

// The Apply functions return the position after what they matched, or null. A null ending means the terminator.
class re_Base
{
public:
    virtual ~re_Base() = default;

    // Matches the node once, from its element iIndex on.
    virtual re_Position ApplyChildREFrom(int iIndex, re_Position lpszSrcText, re_Position lpszSrcEnding) = 0;
    // Matches what follows the child iIndex.
    virtual re_Position ApplyREsAfterChild(int iIndex, re_Position lpszSrcText, re_Position lpszSrcEnding) = 0;
    virtual void ClearResult();
    virtual void TraceResult() const;

    // Matches the node with its repetitions, unless it has just been tried at this position.
    re_Position Apply(re_Position lpszSrcText, re_Position lpszSrcEnding);
    // These return the position after what they read. reGetAscii() and reGetAlias() give null when there is none.
    const char* PeekRepeatFromText(const char* lpszText);
    const char* reGetAscii(const char* lpszText, int& ch) const;
    const char* reGetAlias(const char* lpszText, int* pnAliasLength) const;

    chString m_strREText;
    bool m_bNegative = false;
    int m_nFlags = 0;
    int m_nMinRepeat = 1;
    int m_nMaxRepeat = 1;
    re_RepeatMode m_chRepeatMode = REPEAT_FIXED;
    re_Group* m_pParentRE = nullptr;
    int m_iIndexInParent = -1;
    re_Position m_lpszResultBegin = nullptr;
    re_Position m_lpszResultEnd = nullptr;

protected:
    reRegularExpress& Root() const;
    bool IgnoresCase() const { return (m_nFlags & RE_IGNORE_CASE) != 0; }
    // Gives what follows the node in its parent a try; the position stands if that fails.
    re_Position ContinueInParent(re_Position lpszSrcText, re_Position lpszSrcEnding) const;
};

class re_Group : public re_Base
{
public:
    int GetChildRECount() const { return m_arrTargetREs.size(); }
    re_Base* GetChildRE(int iIndex) const { return m_arrTargetREs[iIndex].get(); }
    void AddChildRE(std::unique_ptr<re_Base> pChildRE);
    void RemoveChildRE(const re_Base* pChildRE);
    // Matches up to nTimes further repetitions of the child, as its repeat mode says.
    re_Position ApplyChildForOptional(int iIndex, re_Position lpszSrcText, re_Position lpszSrcEnding, int nTimes);

    void ClearResult() override;
    void TraceResult() const override;

protected:
    bool tryParseGroupREFromText(const char*& lpszText);
    template <class X>
    bool tryParseREChild(const char*& lpszText);
    template <class X>
    X* AddGroup();
    re_Position Negate(re_Position lpszMatched, re_Position lpszSrcText, re_Position lpszSrcEnding) const;

    ETL_ArrayHelper::chObjArray<std::unique_ptr<re_Base>> m_arrTargetREs;
    // Set in and below an alias's expansion, whose groups are neither numbered nor traced.
    bool m_bAliasBody = false;
};

// The elements of X must match one after the other; in re_RelationCase any one of them may.
template <class X>
class re_RelationAnd;
template <class X>
class re_RelationCase;

// The parsing functions throw the position of a syntax error.
template <>
class re_RelationAnd<re_Group> : public re_Group
{
public:
    const char* ParseAndREFromText(const char* lpszREText);
    const char* ParseAndREFromTextByEnding(const char* lpszREText, int chEnding);

    re_Position ApplyChildREFrom(int iIndex, re_Position lpszSrcText, re_Position lpszSrcEnding) override;
    re_Position ApplyREsAfterChild(int iIndex, re_Position lpszSrcText, re_Position lpszSrcEnding) override;
};

class reRegularExpress : public re_RelationAnd<re_Group>
{
public:
    // A syntax error is traced; the tree built up to it stays usable.
    void ParseREFromText(const char* lpszREText, int nFlags);
    // The end of the first match, or null. The root's children then hold the spans of their parts.
    re_Position ApplyREOnText(re_Position lpszSrcText);
    // The same for a match that begins exactly here.
    re_Position ApplyREAt(re_Position lpszSrcText);

    // Names begin with a slash.
    ETL_ListHelper::chMapList_dynamic<ETL_StringHelper::chConstTextT<char>, ETL_StringHelper::chConstTextT<char>>
        m_mapAliases;
    ETL_ArrayHelper::chObjArray<re_Base*, false> m_arrCaptureREs;
};

} // namespace ETL_RegularExpressHelper
