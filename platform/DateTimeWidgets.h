// Editors of a date and of a time of day, each three number fields in one row. The fields are public: a page reads
// and writes them directly. The keypad's Left and Right move on to the next field at the end of one, and a field that
// is full passes the focus on.
#pragma once

#include <QFrame>

#include <vector>

class QLineEdit;

class CNumberFieldsFrame : public QFrame
{
    Q_OBJECT
public:
    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    // The fields from left to right, given by their widths in digits, and the mark between two.
    CNumberFieldsFrame(QWidget* parent, Qt::WindowFlags flags, const std::vector<int>& digits,
                       const QString& separator);
    QLineEdit* Field(int place) const { return m_fields.at(place); }

private:
    void MoveFocus(QLineEdit* from, int step);

    std::vector<QLineEdit*> m_fields;
};

class DataEditFrame : public CNumberFieldsFrame
{
    Q_OBJECT
public:
    explicit DataEditFrame(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    QLineEdit* const m_pEditMonth;
    QLineEdit* const m_pEditDay;
    QLineEdit* const m_pEditYear;
};

class TimeEditFrame : public CNumberFieldsFrame
{
    Q_OBJECT
public:
    explicit TimeEditFrame(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    QLineEdit* const m_pEditHour;
    QLineEdit* const m_pEditMinute;
    QLineEdit* const m_pEditSecond;
};
