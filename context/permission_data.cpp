/*
 * The record has no fields, so every result compares equal.
 */
#include "context/permission_data.hpp"

namespace kadrelle::context {

PermissionData build_permission_data() { return {}; }

}  // namespace kadrelle::context
