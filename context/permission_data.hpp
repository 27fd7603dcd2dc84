#pragma once
// Seam for the permission data: the manifests, the resolved capability and the command
// authority built from them. Until they land this record is empty and admits nothing.
namespace kadrelle::context {

struct PermissionData {
  bool operator==(const PermissionData&) const { return true; }
};

// Builds the manifests, then the resolved capability, then the authority from both.
PermissionData build_permission_data();

}  // namespace kadrelle::context
