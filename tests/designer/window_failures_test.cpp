// A generation that fails is told in the window's language (Chinese, the tests' own), naming the
// file or folder and the system's cause in words of the catalogue.
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

#include "tests/designer/window_fixture.h"

namespace nerav::test {
namespace {

namespace fs = std::filesystem;

// For its life the threads it starts meet the permission bits of files as any user does, root
// too (its effective set loses CAP_DAC_OVERRIDE; the permitted set keeps it, to take it back).
class WithoutPermissionOverride {
 public:
  WithoutPermissionOverride() {
    syscall(SYS_capget, &header_, saved_);
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    lowered[0].effective &= ~(1U << CAP_DAC_OVERRIDE);
    syscall(SYS_capset, &header_, lowered);
  }
  WithoutPermissionOverride(const WithoutPermissionOverride&) = delete;
  WithoutPermissionOverride& operator=(const WithoutPermissionOverride&) = delete;
  ~WithoutPermissionOverride() { syscall(SYS_capset, &header_, saved_); }

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2] = {};
};

class GenerateFailures : public WindowFixture {
 protected:
  void Generate(const char* name) {
    Find<QLineEdit>("编辑框3")->setText(QString::fromUtf8(name));
    Find<QPushButton>("超级按钮1")->click();
  }
  std::string Release() const { return dir.File("release/"); }
};

TEST_F(GenerateFailures, AFolderWhereThePreviewGoesIsNamed) {
  Drop(WritePicture("a.bmp", 67, 300));
  Generate("J");
  ASSERT_TRUE(desktop->problems.empty()) << desktop->problems.front();
  fs::remove(Release() + "J.jpg");
  fs::create_directory(Release() + "J.jpg");
  Generate("J");
  ASSERT_EQ(desktop->problems.size(), 1U);
  EXPECT_EQ(desktop->problems[0], "无法保存 " + Release() + "J.jpg：那里已有一个同名文件夹。");
}

TEST_F(GenerateFailures, AReleaseFolderThatCannotBeWrittenIsNamedWithTheCause) {
  Drop(WritePicture("a.bmp", 67, 300));
  ASSERT_TRUE(desktop->problems.empty()) << desktop->problems.front();
  fs::permissions(Release(), fs::perms::owner_write | fs::perms::group_write,
                  fs::perm_options::remove);
  {
    const WithoutPermissionOverride asAnyUser;
    Generate("R");
  }
  fs::permissions(Release(), fs::perms::owner_write, fs::perm_options::add);
  ASSERT_EQ(desktop->problems.size(), 1U);
  EXPECT_EQ(desktop->problems[0], "无法写入文件夹 " + Release() + "：没有权限。");
  EXPECT_FALSE(fs::exists(Release() + "R.vxtheme"));
}

}  // namespace
}  // namespace nerav::test
