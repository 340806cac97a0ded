// A core file that reaches up to app: the layer check must refuse it.
#include "app/Client.h"
#include "ui/Node.h"
