/*
 * Moves the server and login controls to and from a site record, with one pair of edit fields
 * serving both the named and the anonymous login. Exchange loads or saves the controls and, on
 * loading, remembers the named login; OnAnonymous puts that login aside and brings it back as the
 * box is switched, and OnCommand turns clicks and typing into such switches. m_bUpdating marks
 * changes made by the code itself, so that they are not taken for typing. m_passwordEdited marks a
 * typed password, which PasswordArrived must not overwrite.
 */
#include "browser/ui/login_fields.h"

#include "browser/ui/default_description.h"
#include "browser/ui/scoped_flag.h"
#include "browser/ui/site_ids.h"
#include "engine/prompts/line_text_check.h"
#include "engine/site_settings.h"
#include "framework/resource/res_string.h"
#include "platform/module/module_table.h"
#include "platform/ui/controls/buttons.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/control_id.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/dialogs/data_exchange.h"

#include <algorithm>

namespace zl::browser {

using namespace site_ids;

const zl::ModuleStrings g_hostTypes{{IDS_HOST_TYPE_FIRST, "Auto detect"},
                                    {IDS_HOST_TYPE_FIRST + 1, "UNIX"},
                                    {IDS_HOST_TYPE_FIRST + 2, "Windows NT"},
                                    {IDS_HOST_TYPE_FIRST + 3, "UNIX with detailed list"},
                                    {IDS_HOST_TYPE_FIRST + 4, "VMS MultiNet"}};

namespace {

// The list is filled from consecutive string ids starting at IDS_HOST_TYPE_FIRST, so this count
// must match the table above.
constexpr int kHostTypes = 5;

template <typename T>
T* item(QWidget* window, int id)
{
    return window != nullptr ? zl::ui::findControl<T>(window, id) : nullptr;
}

void setText(QWidget* window, int id, const std::string& text)
{
    if (auto* edit = item<zl::ui::Edit>(window, id))
        edit->SetWindowText(text);
}

std::string text(QWidget* window, int id)
{
    auto* edit = item<zl::ui::Edit>(window, id);
    return edit != nullptr ? edit->GetWindowText() : std::string();
}

}  // namespace

void LoginFields::Exchange(zl::ui::DataExchange* dx, engine::SiteSettings& settings)
{
    ScopedFlag updating(m_bUpdating);
    QWidget* window = GetHwnd();
    const bool saving = dx->Saving();

    // The box is exchanged first because it decides which pair of strings the two login fields
    // belong to; the other pair keeps its values when saving.
    zl::ui::DDX_Check(dx, kAnonymous, settings.anonymous);
    if (!settings.anonymous) {
        engine::DDX_SingleLine(dx, kUserName, settings.userName);
        engine::DDX_SingleLine(dx, kPassword, settings.password.text);
        // Only typing makes a missing password count as known; saving an untouched field must not
        // hide that it has yet to be fetched.
        if (saving && m_passwordEdited)
            settings.password.missing = false;
    } else {
        engine::DDX_SingleLine(dx, kUserName, settings.anonymousUser);
        engine::DDX_SingleLine(dx, kPassword, settings.anonymousPassword);
    }
    if (!saving) {
        // The record's own named login, also when it is shown anonymously.
        m_strSavedUser = settings.userName;
        m_strSavedPassword = settings.password.text;
        m_passwordEdited = false;
    }

    engine::DDX_SingleLine(dx, kHostName, settings.hostName);
    zl::ui::DDX_Check(dx, kRemember, settings.rememberPassword);
    // A negative port is shown as 0, since -1 converted to unsigned would become a huge number.
    unsigned port = static_cast<unsigned>(std::max(settings.port, 0));
    zl::ui::DDX_Text(dx, kPort, port);
    zl::ui::DDV_MinMaxUInt(dx, port, 1, kMaxPort);
    if (saving)
        settings.port = static_cast<std::int32_t>(port);
    engine::DDX_SingleLine(dx, kInitialFolder, settings.initialFolder);

    const bool hasDescription = item<QWidget>(window, kDescription) != nullptr;
    auto* hostTypes = item<zl::ui::ComboBox>(window, kHostType);
    if (!saving) {
        if (hasDescription)
            zl::ui::DDX_Text(dx, kDescription, settings.description);
        if (hostTypes != nullptr) {
            // The names are added once; a later load finds them there and only changes the
            // selection.
            if (hostTypes->GetCount() <= 0) {
                for (unsigned n = 0; n < kHostTypes; ++n) {
                    hostTypes->AddString(
                        fw::LoadResString(zl::ProgramModule(), IDS_HOST_TYPE_FIRST + n));
                }
            }
            // A type beyond the list (from a file) shows as the nearest one listed.
            const int type = static_cast<int>(settings.hostType);
            // With five types, a stored 7 selects index 4 and a negative value index 0.
            hostTypes->SetCurSel(std::clamp(type, 0, kHostTypes - 1));
        }
        ShowMode(settings.anonymous);
        return;
    }
    const int selected = hostTypes != nullptr ? hostTypes->GetCurSel() : -1;
    // No selection, or a window without the list, gives -1 and is saved as type 0.
    settings.hostType = static_cast<engine::HostType>(std::max(selected, 0));
    if (hasDescription)
        zl::ui::DDX_Text(dx, kDescription, settings.description);
    else
        settings.description = DefaultDescription(settings);
}

bool LoginFields::IsAnonymousChecked() const
{
    auto* anonymous = item<zl::ui::CheckBox>(GetHwnd(), kAnonymous);
    return anonymous != nullptr && anonymous->GetCheck() != 0;
}

void LoginFields::ShowMode(bool anonymous)
{
    QWidget* window = GetHwnd();
    // A password character of 0 shows the text in clear, which suits the e-mail address used as
    // the anonymous password.
    if (auto* password = item<zl::ui::Edit>(window, kPassword))
        password->SetPasswordChar(anonymous ? 0 : '*');
    if (auto* remember = item<QWidget>(window, kRemember))
        remember->setEnabled(!anonymous);
}

void LoginFields::OnAnonymous(bool restore)
{
    ScopedFlag updating(m_bUpdating);
    QWidget* window = GetHwnd();
    const bool anonymous = IsAnonymousChecked();
    ShowMode(anonymous);
    if (!restore)
        return;
    if (!anonymous) {
        const engine::SiteSettings& record = GetSettings();
        // The text put aside earlier wins over the record's own; when both are empty the field
        // keeps what it shows.
        auto restoreField = [window](int id, const std::string& saved, const std::string& own) {
            if (!saved.empty())
                setText(window, id, saved);
            else if (!own.empty())
                setText(window, id, own);
        };
        restoreField(kUserName, m_strSavedUser, record.userName);
        restoreField(kPassword, m_strSavedPassword, record.password.text);
        return;
    }
    // The named login is read before the anonymous texts replace it, and an empty field does not
    // erase a text kept earlier.
    if (std::string user = text(window, kUserName); !user.empty())
        m_strSavedUser = std::move(user);
    if (std::string password = text(window, kPassword); !password.empty())
        m_strSavedPassword = std::move(password);
    setText(window, kUserName, "anonymous");
    setText(window, kPassword, engine::SiteSettings::GetDefaultEmail());
}

void LoginFields::OnCommand(unsigned code, unsigned id)
{
    const int control = static_cast<int>(id);
    if (code == zl::ui::BN_CLICKED && control == kAnonymous) {
        OnAnonymous(true);
        return;
    }
    if (code != zl::ui::EN_CHANGE || m_bUpdating || (control != kUserName && control != kPassword))
        return;
    if (control == kPassword)
        m_passwordEdited = true;
    // The box is cleared before OnAnonymous reads it, and nothing is restored, as that would
    // replace the text being typed.
    if (auto* anonymous = item<zl::ui::CheckBox>(GetHwnd(), kAnonymous))
        anonymous->SetCheck(0);
    OnAnonymous(false);
}

void LoginFields::PasswordArrived(const std::string& password)
{
    if (m_passwordEdited)
        return;
    // The password is kept even while the anonymous login is shown, so that switching back can
    // bring it up.
    if (m_strSavedPassword.empty())
        m_strSavedPassword = password;
    if (!IsAnonymousChecked()) {
        ScopedFlag updating(m_bUpdating);
        setText(GetHwnd(), kPassword, password);
    }
}

void LoginFields::ForgetSavedLogin()
{
    m_strSavedUser.clear();
    m_strSavedPassword.clear();
}

}  // namespace zl::browser
