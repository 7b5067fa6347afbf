#include "wizard/prepare_form.h"

void TPrepareForm::FormCreate() { Image1.SetPicture(kApplicationIcon); }
