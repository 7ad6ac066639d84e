// The shared model as JSON, field names as in the model.
#pragma once

#include <QJsonObject>

namespace core {
struct Model;
}

QJsonObject Model_json(const core::Model& m);
