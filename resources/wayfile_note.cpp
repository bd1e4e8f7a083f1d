// The modeless note shown while Save To Wayfile works. Its text is a printf format with one
// "%s" for the item name, read into an 80-byte buffer by the note.

#include "framework/resource/resource_ids.h"
#include "platform/module/module_table.h"
#include "platform/ui/controls/control_id.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

void buildWayfileNote(QWidget* dialog)
{
    dialog->setWindowTitle(QStringLiteral("Save To Wayfile"));

    auto* note = new QLabel(QStringLiteral("Saving \"%s\" to the Wayfile..."), dialog);
    zl::ui::setControlId(note, zl::fw::IDC_WAYFILE_NOTE_TEXT);
    note->setMinimumWidth(280);

    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->addWidget(note);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

const zl::ModuleDialog wayfileNote{zl::fw::IDD_RES_WAYFILE_NOTE, &buildWayfileNote};

}  // namespace
