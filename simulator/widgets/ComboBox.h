// The phone's combo boxes have no drop-down list: their choices come up in a selection box.
#pragma once

#include <QStringList>

#include <functional>

class QComboBox;

namespace sim {

// Lets the user pick one of the texts, and gives its index or -1. `highlighted` hears of each entry moved to.
int PickText(const QString& title, const QStringList& texts, int current, std::function<void(int)> highlighted = {});

// Lets the user pick one of the box's entries. Returns when the selection box has closed.
void PickFromList(QComboBox* box);

} // namespace sim
