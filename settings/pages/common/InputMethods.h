// The lists of input methods that the page editors offer, the first of each being the one an editor starts in. A
// list is a comma-separated row of names that qLineEditUtility knows.
#pragma once

// Free text such as names, servers and URLs: mixed case first.
constexpr char TEXT_INPUT_METHODS[] = "2aB,123,abc,ABC,Hebrew";
// A name that may as well be a number, such as a label or an identity.
constexpr char NAME_INPUT_METHODS[] = "2aB,123_Dial,abc,ABC,Hebrew";
// Passwords, PINs, keys and the Bluetooth name: lower case first.
constexpr char LOWER_CASE_INPUT_METHODS[] = "abc,ABC,Hebrew,2aB,123";
// Digits first: network addresses and ports, and the call centre's login.
constexpr char ADDRESS_INPUT_METHODS[] = "123,abc,ABC,Hebrew,2aB";
// Numbers, codes and user names, which are dialled or mostly digits: dial digits first, and no Hebrew.
constexpr char DIAL_INPUT_METHODS[] = "123_Dial,abc,ABC,2aB";
