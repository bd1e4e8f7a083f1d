/*
 * Decides whether a download may write to a local path, from the least intrusive test to the most:
 * a free path passes at once, then the setting is read, and only then is the user asked.
 */
#include "browser/app/replace_question.h"

#include "framework/registry/registry_key.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/services/message_box.h"

#include <QFileInfo>

namespace zl::browser {

bool MayReplaceLocalFile(const std::string& path)
{
    if (!QFileInfo::exists(QString::fromStdString(path)))
        return true;
    if (fw::CRegistryKey(reg::HKEY_CURRENT_USER, fw::CRegistryKey::General)
            .GetDWORD("ConfirmFileOverwrite") == 0)
        return true;
    return ui::AfxMessageBox(path + " already exists.\nDo you want to replace it?",
                             ui::MB_YESNO | ui::MB_ICONQUESTION) == ui::IDYES;
}

}  // namespace zl::browser
