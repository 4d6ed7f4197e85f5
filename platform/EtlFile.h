// Finding files and reading text files. All paths, given or returned, are phone paths in UTF-8.
// A text file is UTF-16 when it has that byte-order mark, and UTF-8 otherwise.
#pragma once

#include "lib/ETLLib/_chList.h"

namespace ETL_SubClass {

// Replaces the list's contents by the sorted full paths of the files that match one of the patterns, such as
// "*.png;*.jpg", in any letter case. Returns their number.
int etlFindFile(const char* lpszFolder, const char* lpszPatterns, chStringList& listFiles, int bSubFolders);

} // namespace ETL_SubClass

namespace ETL_MiscHelper {

// True for a folder too.
bool pathFileExist(const char* lpszPath);

} // namespace ETL_MiscHelper

namespace ETL_FileHelper {

// Empty when the file cannot be read.
chWString etlDumpTextFileW(const char* lpszPath);

// Reads a text file piece by piece.
class chFile_WText
{
public:
    // The only mode is 0, for reading.
    bool Open(const char* lpszPath, int nMode = 0);
    void Close();

    // The text up to the next chEnding, which is skipped. False at the end of the file.
    bool ReadString(chWString& strLine, int chEnding = '\n');

private:
    chWString m_strText;
    int m_iPosition = 0;
};

} // namespace ETL_FileHelper
