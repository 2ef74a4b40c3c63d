#!/usr/bin/env bash
# Who the package names as its maintainer: the contact given to the build folder, or else the
# builder's DEBFULLNAME and DEBEMAIL. With no one named, or a contact without an address, packing
# stops and says how to name one.
# maintainer_test.sh CMAKE MAINTAINER_SCRIPT
set -uo pipefail
cmake=$1 script=$2
failures=0

# given contact|DEBFULLNAME|DEBEMAIL|the maintainer, or "stops"
while IFS='|' read -r given fullname email expected; do
  output=$(DEBFULLNAME="$fullname" DEBEMAIL="$email" \
    "$cmake" -D CPACK_PACKAGE_CONTACT="$given" -P "$script" 2>&1)
  status=$?
  case="given '$given', DEBFULLNAME '$fullname', DEBEMAIL '$email'"
  if [ "$expected" = stops ]; then
    if [ $status -eq 0 ] || ! grep -q 'DEBFULLNAME=' <<<"$output"; then
      echo "FAIL: $case: packing goes on or does not say how to name a maintainer:"
      echo "$output"
      failures=$((failures + 1))
    fi
  elif [ $status -ne 0 ] || ! grep -qxF -- "-- The package's maintainer: $expected" <<<"$output"; then
    echo "FAIL: $case: expected the maintainer $expected, got:"
    echo "$output"
    failures=$((failures + 1))
  fi
done <<'CASES'
Ivan Petrov <ivan@school.example>|Maria Ivanova|maria@school.example|Ivan Petrov <ivan@school.example>
|Maria Ivanova|maria@school.example|Maria Ivanova <maria@school.example>
||Maria Ivanova <maria@school.example>|Maria Ivanova <maria@school.example>
|Мария Иванова|Maria Ivanova <maria@school.example>|Мария Иванова <maria@school.example>
|||stops
||maria@school.example|stops
|Maria Ivanova||stops
The authors of the lesson|Maria Ivanova|maria@school.example|stops
Ivan Petrov <ivan@school.example>, Maria Ivanova <maria@school.example>|||stops
CASES

[ "$failures" -eq 0 ] || exit 1
