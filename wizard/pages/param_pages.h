// The parameter pages: one runner per page, each defined in the file named
// after its dialog resource (PARAM-SMS-HTTP1: param_sms_http1.cpp), and the
// table of them by the page kind of the type table.
#pragma once

#include "wizard/core/page_table.h"

namespace qv::wizard {

int runParamTextPage(WizardContext& ctx, TemplateParam& param);
int runParamListPage(WizardContext& ctx, TemplateParam& param);
int runParamListNoEditPage(WizardContext& ctx, TemplateParam& param);
int runParam2OptionPage(WizardContext& ctx, TemplateParam& param);
int runParamFilePage(WizardContext& ctx, TemplateParam& param);
int runParamDirectoryPage(WizardContext& ctx, TemplateParam& param);
int runParamRunPage(WizardContext& ctx, TemplateParam& param);
int runParamWavFilePage(WizardContext& ctx, TemplateParam& param);
int runParamSmtpConnectionPage(WizardContext& ctx, TemplateParam& param);
int runParamSmtpUserPage(WizardContext& ctx, TemplateParam& param);
int runParamSyslogPage(WizardContext& ctx, TemplateParam& param);
int runParamEventLogPage(WizardContext& ctx, TemplateParam& param);
int runParamSmsApiPage(WizardContext& ctx, TemplateParam& param);
int runParamSmsHttp1Page(WizardContext& ctx, TemplateParam& param);
int runParamSmsHttp2Page(WizardContext& ctx, TemplateParam& param);
int runParamSmsSmtp1Page(WizardContext& ctx, TemplateParam& param);
int runParamSmsSmtp2Page(WizardContext& ctx, TemplateParam& param);
int runParamServerPage(WizardContext& ctx, TemplateParam& param);
int runParamDomainPage(WizardContext& ctx, TemplateParam& param);
int runParamOdbcPage(WizardContext& ctx, TemplateParam& param);

// Every parameter page by its kind. A new page is one line in
// param_pages.cpp.
const PageTable& parameterPages();

}  // namespace qv::wizard
