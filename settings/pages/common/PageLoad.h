// What a page does once what it shows could not be read. Its load says so with a note rather than show blanks as if
// they were stored, its editors show no value and take no input until a read succeeds, so that nothing typed there
// can be lost, and a Save there writes nothing but reads again, so that a retry succeeds once reading works.
// CRecordPage does all of this for the editors bound to its record; a page that compares by hand calls these.
#pragma once

class CDlgBaseSubPage;

// For SavePageData() of a page whose load failed. When the load works now, the page shows the stored values and the
// user saves again from there; otherwise the load tells the user once more. Always false: nothing was saved.
bool LoadInsteadOfSaving(CDlgBaseSubPage& page);

// For a page that compares by hand: the editors of its rows show no value and take no input, or take it again.
void ShowRowsUnread(CDlgBaseSubPage& page);
void ShowRowsRead(CDlgBaseSubPage& page);
