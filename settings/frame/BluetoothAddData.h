// One Bluetooth device as its row shows it. The Bluetooth pages put it into the row's data.
#pragma once

#include <QMetaType>
#include <QString>

#include <string>

struct BluetoothAddData
{
    QString name;
    std::string address;
    std::string note; // UTF-8; it goes after two seconds unless the device is connected
    bool paired = false;
    bool connected = false;
    bool autoConnect = false;
};

Q_DECLARE_METATYPE(BluetoothAddData)
