#include "servicesettings.h"

#include "common/appstate.h"

#include <QSettings>

namespace home {

QString readServiceSettings(const QString &programDir)
{
    const QString path = programDir + QStringLiteral("/examsim.ini");
    QSettings file(path, QSettings::IniFormat);
    Settings &cfg = app().cfg;
    cfg.ErrorServiceBase = file.value(QStringLiteral("services/errorReport")).toString().trimmed();
    cfg.UpdateServiceBase = file.value(QStringLiteral("services/update")).toString().trimmed();
    cfg.AdServiceBase = file.value(QStringLiteral("services/advert")).toString().trimmed();
    return path;
}

} // namespace home
