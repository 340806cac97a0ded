#include "core/Logging.h"

Q_LOGGING_CATEGORY(lcNet, "jianghu.net")
Q_LOGGING_CATEGORY(lcDispatch, "jianghu.dispatch")
Q_LOGGING_CATEGORY(lcHttp, "jianghu.http")
Q_LOGGING_CATEGORY(lcStore, "jianghu.store")
Q_LOGGING_CATEGORY(lcUi, "jianghu.ui")
