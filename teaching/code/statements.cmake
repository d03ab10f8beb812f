# The statements of each method's code that make the events of its trace,
# found at build time by cmake/method_code.cmake; statement_rules.cpp tells
# which of them made each event.  A statement is found by what it does, not
# by how it is written: which places it compares or copies, a slot (a[...],
# *p, p->) or a local record, and where needed its place among the lines
# that do the same.  The indices of the slots are never read, so a loop
# variable or a pointer may be renamed freely.  A local record is named as
# the trace names it (x, aux, min, the result), since a student reads that
# name in the code and under the slots: a rename of one must stop the build.
#
# statement(<method> <name> COMPARES <left> <right> [<n> OF <m>])
# statement(<method> <name> COPIES <from> TO <to> [<n> OF <m>])

# exchange(lower, higher, aux), by the places of its parameters: whatever a
# method passes as the temporary is aux there.
macro(exchange_statements method)
  statement(${method} exchange_into_aux COPIES parameter_1 TO parameter_3)
  statement(${method} exchange_into_lower COPIES parameter_2 TO parameter_1)
  statement(${method} exchange_into_higher COPIES parameter_3 TO parameter_2)
endmacro()

statement(Burbuja comparison COMPARES slot slot)
exchange_statements(Burbuja)

# A cycle sweeps down, then up.
statement(Sacudida comparison_down COMPARES slot slot 1 OF 2)
statement(Sacudida comparison_up COMPARES slot slot 2 OF 2)
exchange_statements(Sacudida)

statement(Peinado comparison COMPARES slot slot)
exchange_statements(Peinado)

# An insertion copies its record into the sentinel before it shifts, and
# into its place after.
statement(InsDirecta comparison COMPARES x slot)
statement(InsDirecta take COPIES slot TO x)
statement(InsDirecta into_sentinel COPIES x TO slot 1 OF 2)
statement(InsDirecta shift COPIES slot TO slot)
statement(InsDirecta put COPIES x TO slot 2 OF 2)

# No local record: the sentinel slot is the copy of the record inserted,
# made first, and the last copy puts it in its place.
statement(InsDirecta2 comparison COMPARES slot slot)
statement(InsDirecta2 into_sentinel COPIES slot TO slot 1 OF 3)
statement(InsDirecta2 shift COPIES slot TO slot 2 OF 3)
statement(InsDirecta2 put COPIES slot TO slot 3 OF 3)

statement(InsBinaria comparison COMPARES slot x)
statement(InsBinaria take COPIES slot TO x)
statement(InsBinaria shift COPIES slot TO slot)
statement(InsBinaria put COPIES x TO slot)

statement(Shell comparison COMPARES x slot)
statement(Shell take COPIES slot TO x)
statement(Shell into_sentinel COPIES x TO slot 1 OF 2)
statement(Shell shift COPIES slot TO slot)
statement(Shell put COPIES x TO slot 2 OF 2)

# A selection starts from the record of its own slot, then takes each
# smaller one.
statement(SelDirecta comparison COMPARES slot min)
statement(SelDirecta first_min COPIES slot TO min 1 OF 2)
statement(SelDirecta new_min COPIES slot TO min 2 OF 2)
statement(SelDirecta move COPIES slot TO slot)
statement(SelDirecta put COPIES min TO slot)

# Criba compares two children, then the larger one with x.
exchange_statements(Monticulo)
statement(Monticulo children COMPARES slot slot)
statement(Monticulo comparison COMPARES slot x)
statement(Monticulo take COPIES slot TO x)
statement(Monticulo rise COPIES slot TO slot)
statement(Monticulo put COPIES x TO slot)

# The partition's upward scan compares a slot's key with the pivot's, the
# downward scan the pivot's with a slot's.
statement(Rapido pivot COPIES slot TO x)
statement(Rapido upward_scan COMPARES slot x)
statement(Rapido downward_scan COMPARES x slot)
exchange_statements(Rapido)

statement(Encontrar pivot COPIES slot TO x)
statement(Encontrar upward_scan COMPARES slot x)
statement(Encontrar downward_scan COMPARES x slot)
statement(Encontrar result COPIES slot TO result)
exchange_statements(Encontrar)

# While both runs last, the comparison chooses the run that gives the next
# record; then the rest of one run is copied as it stands, read as the
# choice reads that run.  After an odd number of passes one more copy moves
# the records back.
statement(MezclaDir comparison COMPARES slot slot)
statement(MezclaDir merged COPIES either TO slot)
statement(MezclaDir rest_of_i_run COPIES first_choice TO slot)
statement(MezclaDir rest_of_j_run COPIES second_choice TO slot)
statement(MezclaDir copy_back COPIES slot TO slot 3 OF 3)
