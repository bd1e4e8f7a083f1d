/*
 * Plain value types for a calling location, a calling card and a modem, the modem's fax and data
 * settings nested inside it. A location refers to its card and modem by id and not by pointer, so
 * a record can be copied, compared and stored by itself. PackRecord and UnpackRecord turn these
 * three records into bytes and back.
 */
#pragma once

// The records of the dialing data store. Id 0 means none.

#include <array>
#include <cstdint>
#include <string>

namespace zl::dialing {

struct CLocationData {
    std::string name;
    int id = 0;
    std::string countryCode;
    std::string areaCode;
    std::string localNumber;
    int usePrefix = 0;
    std::string prefix;
    int useSuffix = 0;
    std::string suffix;
    int useCard = 0;
    int cardId = 0;
    int pulseDial = 0;
    std::string longDistanceAccess;
    std::string internationalAccess;
    int modemId = 0;

    // The defaulted comparison covers every member, so a field added later takes part without a
    // change here.
    bool operator==(const CLocationData&) const = default;
};

inline constexpr std::size_t kDialSequenceSteps = 7;

struct CCardData {
    std::string name;
    int id = 0;
    std::string cardNumber;  // a payment secret: never traced or logged
    std::string serviceAccessNumber;
    std::string longDistanceAccess;
    std::string internationalAccess;
    // The braces zero all seven steps; without them a new card would hold indeterminate values,
    // and comparing two cards would read them.
    std::array<std::uint16_t, kDialSequenceSteps> dialSequence{};

    bool operator==(const CCardData&) const = default;
};

struct CFaxParameters {
    int faxCapable = 0;
    std::string init;
    std::string reset;
    int ecmSend = 0;
    int ecmReceive = 0;
    int compression2D = 0;
    std::uint16_t speedCount = 0;
    std::uint16_t word1 = 0;
    std::uint16_t speedCountCopy = 0;
    std::uint16_t word2 = 0;
    std::uint16_t maxSpeedIndex = 0;
    std::uint16_t minSpeedIndex = 0;
    std::uint16_t speedsKnown = 0;  // set to 1 with the speeds
    int option = 0;
    std::uint16_t lastWord = 0;

    bool operator==(const CFaxParameters&) const = default;
};

inline constexpr std::size_t kInitStrings = 4;

struct CDataParameters {
    int dataCapable = 0;
    std::array<std::string, kInitStrings> init;
    int hardwareHandshaking = 0;

    bool operator==(const CDataParameters&) const = default;
};

struct CModemData {
    enum SpeakerMode { speakerOff = 0, speakerOn = 1, speakerUntilConnected = 2 };

    std::string name;
    int id = 0;
    std::string modelName;
    std::string port;
    // Kept as an int and not as the enum, so a number outside the three modes can still be held.
    int speakerMode = speakerOff;
    int volume = 0;  // 0..3
    std::uint8_t reserved = 0;
    int tapiModem = 0;
    std::uint32_t tapiPermanentLineId = 0;
    CFaxParameters fax;
    CDataParameters data;
    int voiceCapable = 0;

    bool operator==(const CModemData&) const = default;
};

}  // namespace zl::dialing
