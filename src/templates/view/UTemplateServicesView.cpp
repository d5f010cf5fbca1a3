#include "templates/view/UTemplateServicesView.h"
