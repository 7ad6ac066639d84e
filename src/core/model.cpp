/*
 * Gives Model its defaulted copy, move and destructor in the one unit that also includes the
 * complete Wyniki_elementu record.
 */
#include "core/model.h"

#include "core/wyniki_elementu.h"

namespace core {

Model::Model() = default;
Model::Model(const Model&) = default;
Model::Model(Model&&) = default;
Model& Model::operator=(const Model&) = default;
Model& Model::operator=(Model&&) = default;
Model::~Model() = default;

}  // namespace core
