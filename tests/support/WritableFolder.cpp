/*
 * Points the engine's writable path at the temporary folder, which the base class creates before
 * this constructor's body and removes after this destructor's.
 */
#include "tests/support/WritableFolder.h"

#include "engine/platform/FileUtils.h"

namespace testsupport {

WritableFolder::WritableFolder() : m_previousWritable(engine::FileUtils::getInstance().getWritablePath()) {
    engine::FileUtils::getInstance().setWritablePath(path());
}

WritableFolder::~WritableFolder() {
    engine::FileUtils::getInstance().setFaultHook(nullptr);
    engine::FileUtils::getInstance().setWritablePath(m_previousWritable);
}

}  // namespace testsupport
