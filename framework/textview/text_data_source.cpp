/*
 * Puts an optional text into newly made MIME data; an empty text still gives data, nullopt none.
 */
#include "framework/textview/text_data_source.h"

#include "platform/ui/controls/qt_text.h"

namespace zl::fw {

CTextDataSource::CTextDataSource(std::optional<std::string> text)
{
    if (!text)
        return;
    m_data = std::make_unique<QMimeData>();
    m_data->setText(ui::ToQString(*text));
}

}  // namespace zl::fw
