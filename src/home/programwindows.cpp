/*
 * Lists windows by name, each paired with a factory that builds a new widget when called. The list
 * is built on the first call to all() and kept for the rest of the run. Each factory hands its
 * widget to the caller through a unique_ptr. Besides the program's forms, the list holds two
 * system message boxes and the update progress window.
 */
#include "home/programwindows.h"

#include "common/frmyqmsgbox.h"
#include "demo/frmyanshi.h"
#include "engine/frmmain.h"
#include "exercise/frmchengji.h"
#include "exercise/frmczts.h"
#include "exercise/frmend.h"
#include "exercise/frmime.h"
#include "exercise/frmlogon.h"
#include "exercise/frmpicture.h"
#include "exercise/frmtm.h"
#include "home/frmabout.h"
#include "home/frmfengmian.h"
#include "home/frmstart.h"
#include "home/frmupdata.h"
#include "home/updater.h"
#include "platform/realplatform.h"

namespace programwindows {

namespace {

// form<T>(name) pairs the name with a lambda that captures nothing and default-constructs T, so it
// can be called any number of times.
template <class T> Window form(const char *name)
{
    return {name, [] { return std::unique_ptr<QWidget>(new T()); }};
}

} // namespace

const QList<Window> &all()
{
    // As a function-local static, it is built once, on first use; later calls return the same list
    // by reference.
    static const QList<Window> windows = {
        form<FrmStart>("FrmStart"),
        form<FrmFengmian>("FrmFengmian"),
        form<FrmAbout>("FrmAbout"),
        form<FrmUpdata>("FrmUpdata"),
        form<FrmYQMSGBOX>("FrmYQMSGBOX"),
        form<FrmLogon>("FrmLogon"),
        form<FrmMain>("FrmMain"),
        form<FrmTm>("FrmTm"),
        form<FrmCZTS>("FrmCZTS"),
        form<FrmIME>("FrmIME"),
        form<FrmPicture>("FrmPicture"),
        form<FrmEnd1>("FrmEnd1"),
        form<FrmEnd2>("FrmEnd2"),
        form<FrmChengji>("FrmChengji"),
        form<FrmYanShi>("FrmYanShi"),
        {"system question",
         [] {
             // The question box is built with an empty message and Yes and No buttons.
             return std::unique_ptr<QWidget>(platform::MessageBoxPrompt::box(
                 platform::PromptIcon::Question, QStringLiteral("系统提示"), QString(),
                 QMessageBox::Yes | QMessageBox::No));
         }},
        {"system notice",
         [] {
             return std::unique_ptr<QWidget>(platform::MessageBoxPrompt::box(
                 platform::PromptIcon::Information, QStringLiteral("系统提示"), QString(),
                 QMessageBox::Ok));
         }},
        {"update progress",
         [] {
             // Nobody reads what a cancel of the built window would set.
             static bool givenUp = false;
             // givenUp is static, so every progress window built here shares one flag, which
             // outlives each window.
             return std::unique_ptr<QWidget>(new updater::PassProgress(1, &givenUp));
         }},
    };
    return windows;
}

} // namespace programwindows
