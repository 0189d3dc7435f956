/*
 * The ModalRunner that runs a window through Qt's own modal loop.
 */
#pragma once

#include "platform/ui/ModalRunner.h"

namespace kelto {

class QtModalRunner final : public ModalRunner {
public:
    int Run(QDialog& window) override;
};

} // namespace kelto
