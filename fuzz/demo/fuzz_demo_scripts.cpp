// The demo server's script store routes over in-memory stores: the first byte chooses the
// route, the rest is its query or form body. Each input starts from one known account.
#include "AccountStore.h"
#include "ScriptApi.h"
#include "ScriptStore.h"

#include <QJsonObject>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    demo::AccountStore accounts;
    accounts.loginOrRegister(QStringLiteral("u"), QStringLiteral("pw"));
    demo::ScriptStore scripts;
    demo::ScriptApi api(scripts, accounts);
    api.add("userName=u&name=a&info=b&cmds=look&status=0");
    const QByteArray rest(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    switch (data[0] % 5) {
    case 0:
        api.list(rest);
        break;
    case 1:
        api.add(rest);
        break;
    case 2:
        api.setStatus(rest);
        break;
    case 3:
        api.remove(rest);
        break;
    default:
        api.startOffLine(rest);
        break;
    }
    return 0;
}
