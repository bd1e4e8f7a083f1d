/*
 * Copies a model's names into the record, then follows the ids the model holds to its separate fax
 * and data records. A lookup writes its target only when it succeeds, so a value the database
 * lacks leaves the field as it was. The capability flags are set here but not cleared, so a record
 * that was filled before keeps them.
 */
#include "dialing/extract_modem_data.h"

#include "dialing/modemdb/modem_database.h"

namespace zl::dialing {

void ExtractModemData(std::uint16_t modelId, CModemData* record)
{
    CModemDatabase db;
    if (record == nullptr || !db.Open())
        return;
    using Db = CModemDatabase;
    db.GetModemString(modelId, Db::kName, &record->name);
    db.GetModemString(modelId, Db::kModelName, &record->modelName);

    std::uint16_t faxId = 0;
    if (db.GetModemWord(modelId, Db::kFaxRecord, &faxId)) {
        CFaxParameters& fax = record->fax;
        fax.faxCapable = 1;
        fax.speedsKnown = 1;
        db.GetFaxString(faxId, Db::kFaxInit, &fax.init);
        db.GetFaxString(faxId, Db::kFaxReset, &fax.reset);
        if (std::uint8_t speeds = 0; db.GetFaxByte(faxId, Db::kFaxSpeedCount, &speeds)) {
            fax.speedCount = speeds;
            fax.maxSpeedIndex = speeds;
        }
        // Stands outside the condition above, so the copy matches speedCount even when the
        // database gave no count.
        fax.speedCountCopy = fax.speedCount;
        // Bit 0 alone is kept: options of 3 give 1, options of 2 give 0.
        if (std::uint8_t options = 0; db.GetFaxByte(faxId, Db::kFaxOptions, &options))
            fax.option = options & 1;
        if (std::uint8_t faxClass = 0; db.GetFaxByte(faxId, Db::kFaxClass, &faxClass))
            fax.lastWord = faxClass;
    }

    std::uint16_t dataId = 0;
    if (db.GetModemWord(modelId, Db::kDataRecord, &dataId)) {
        CDataParameters& data = record->data;
        data.dataCapable = 1;
        for (int i = 0; i < static_cast<int>(kInitStrings); ++i)
            db.GetDataString(dataId, Db::kDataInitFirst + i,
                             &data.init[static_cast<std::size_t>(i)]);
        if (std::uint8_t options = 0; db.GetDataByte(dataId, Db::kDataOptions, &options))
            data.hardwareHandshaking = options & 1;
    }

    // The lookup succeeds only for a model marked as voice capable, so success is the answer and
    // the word itself is not needed.
    if (std::uint16_t voice = 0; db.GetModemWord(modelId, Db::kVoice, &voice))
        record->voiceCapable = 1;
    db.Close();
}

}  // namespace zl::dialing
