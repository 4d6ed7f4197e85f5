// Figures that only a process of its own shows: how long it takes to start, and how much memory it needed at most.
#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace bench {

struct Process
{
    double seconds = 0; // the median of a few runs, from start to exit
    double peakBytes = 0;
};

// Runs the program with its arguments a few times.
Process MeasureProcess(const QStringList& arguments);

// The bare window beside the bench, saving its picture into the folder.
Process MeasureBareWindow(const QString& benchProgram, const QString& folder);
// The simulator beside the bench, on a root of its own below the folder, painting its idle screen into a file.
Process MeasurePhoneStart(const QString& benchProgram, const QString& folder);
// The same, opening and leaving each of the pages in turn before it ends.
Process MeasurePhoneOpeningEveryPage(const QString& benchProgram, const QString& folder,
                                     const std::vector<std::string>& classes);

} // namespace bench
