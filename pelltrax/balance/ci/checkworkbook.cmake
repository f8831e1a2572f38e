# Converts the built workbook to CSV and checks one result of its sample:
# loads with a maximum demand of 298.53 kVA need the 315 kVA standard rating.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${SOFFICE}" "-env:UserInstallation=file://${WORK}/profile" --headless
                        --convert-to csv --outdir "${WORK}" "${WORKBOOK}"
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "conversion failed: ${rc}")
endif()
file(GLOB csv "${WORK}/*.csv")
file(STRINGS "${csv}" lines REGEX "^\"?Next standard rating kVA\"?,")
if(NOT lines MATCHES ",315(,|$)")
  message(FATAL_ERROR "next standard rating: ${lines}")
endif()
