/*
 * Turns location, card and modem records into bytes and back. Pack and Unpack open an archive for
 * one direction and run the same Fields function over it, and Exchange stores or loads each field
 * according to that direction. The order and types of the Exchange calls are therefore the stored
 * layout. Fields writes no field names and no version number, so reordering, adding or dropping a
 * call changes how records already stored are read.
 */
#include "dialing/store/dial_record_format.h"

#include "platform/archive/archive.h"

namespace zl::dialing {

namespace {

// One function per record lists its fields for both directions.
void Exchange(CArchive& ar, std::string& text)
{
    if (ar.IsStoring())
        ar << text;
    else
        ar >> text;
}

// Text goes to the overload above, which wins over a template for std::string. Here the field's
// declared type picks the archive operator, so changing that type in the record can change the
// layout as well.
template <typename Number>
void Exchange(CArchive& ar, Number& value)
{
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}

void Fields(CArchive& ar, CLocationData& r)
{
    Exchange(ar, r.name);
    Exchange(ar, r.id);
    Exchange(ar, r.countryCode);
    Exchange(ar, r.areaCode);
    Exchange(ar, r.localNumber);
    Exchange(ar, r.usePrefix);
    Exchange(ar, r.prefix);
    Exchange(ar, r.useSuffix);
    Exchange(ar, r.suffix);
    Exchange(ar, r.useCard);
    Exchange(ar, r.cardId);
    Exchange(ar, r.pulseDial);
    Exchange(ar, r.longDistanceAccess);
    Exchange(ar, r.internationalAccess);
    Exchange(ar, r.modemId);
}

void Fields(CArchive& ar, CCardData& r)
{
    Exchange(ar, r.name);
    Exchange(ar, r.id);
    Exchange(ar, r.cardNumber);
    Exchange(ar, r.serviceAccessNumber);
    Exchange(ar, r.longDistanceAccess);
    Exchange(ar, r.internationalAccess);
    // No count is written ahead of the steps, so loading relies on dialSequence having the same
    // length as when it was stored.
    for (std::uint16_t& step : r.dialSequence)
        Exchange(ar, step);
}

void Fields(CArchive& ar, CFaxParameters& r)
{
    Exchange(ar, r.faxCapable);
    Exchange(ar, r.init);
    Exchange(ar, r.reset);
    Exchange(ar, r.ecmSend);
    Exchange(ar, r.ecmReceive);
    Exchange(ar, r.compression2D);
    Exchange(ar, r.speedCount);
    Exchange(ar, r.word1);
    Exchange(ar, r.speedCountCopy);
    Exchange(ar, r.word2);
    Exchange(ar, r.maxSpeedIndex);
    Exchange(ar, r.minSpeedIndex);
    Exchange(ar, r.speedsKnown);
    Exchange(ar, r.option);
    Exchange(ar, r.lastWord);
}

void Fields(CArchive& ar, CDataParameters& r)
{
    Exchange(ar, r.dataCapable);
    for (std::string& init : r.init)
        Exchange(ar, init);
    Exchange(ar, r.hardwareHandshaking);
}

void Fields(CArchive& ar, CModemData& r)
{
    Exchange(ar, r.name);
    Exchange(ar, r.id);
    Exchange(ar, r.modelName);
    Exchange(ar, r.port);
    Exchange(ar, r.speakerMode);
    Exchange(ar, r.volume);
    // Must keep its place even if nothing uses it: without it, the fields after it would be read
    // from the wrong bytes.
    Exchange(ar, r.reserved);
    Exchange(ar, r.tapiModem);
    Exchange(ar, r.tapiPermanentLineId);
    // The fax and data fields are stored inline with no length in front, so a field added to
    // either one shifts everything behind it, down to voiceCapable.
    Fields(ar, r.fax);
    Fields(ar, r.data);
    Exchange(ar, r.voiceCapable);
}

template <typename Record>
std::vector<std::uint8_t> Pack(const Record& record)
{
    CArchive ar(CArchive::store);
    // Fields takes a non-const record because it also loads, so storing works on a copy.
    Record copy = record;
    Fields(ar, copy);
    return ar.Bytes();
}

template <typename Record>
bool Unpack(const std::vector<std::uint8_t>& bytes, Record* record)
{
    CArchive ar(CArchive::load, bytes);
    // Loading fills a fresh record, so a failure halfway leaves the caller's record as it was.
    Record read;
    try {
        Fields(ar, read);
    } catch (const ArchiveError&) {
        // Only ArchiveError becomes false; other exceptions pass through to the caller.
        return false;
    }
    *record = std::move(read);
    return true;
}

}  // namespace

// These overloads are the way in from outside, as the templates are local to this file. A further
// record type needs its own Fields and a pair of overloads.
std::vector<std::uint8_t> PackRecord(const CLocationData& record)
{
    return Pack(record);
}
std::vector<std::uint8_t> PackRecord(const CCardData& record)
{
    return Pack(record);
}
std::vector<std::uint8_t> PackRecord(const CModemData& record)
{
    return Pack(record);
}

bool UnpackRecord(const std::vector<std::uint8_t>& bytes, CLocationData* record)
{
    return Unpack(bytes, record);
}
bool UnpackRecord(const std::vector<std::uint8_t>& bytes, CCardData* record)
{
    return Unpack(bytes, record);
}
bool UnpackRecord(const std::vector<std::uint8_t>& bytes, CModemData* record)
{
    return Unpack(bytes, record);
}

}  // namespace zl::dialing
